// A fuzz target's check: a failure stops the process with a message, and the fuzzer keeps
// the input that led to it.
#ifndef VARDON_FUZZ_SUPPORT_REQUIRE_H
#define VARDON_FUZZ_SUPPORT_REQUIRE_H

#include <string>

namespace fuzz
{

void require(bool ok, const char *what, const std::string &detail = "");

} // namespace fuzz

#endif
