// printf-style text for the runner's printouts and files.
#ifndef SIM_OUTPUT_FORMATTED_H
#define SIM_OUTPUT_FORMATTED_H

#include <string>

namespace sim
{

// The whole text, however long it comes out.
std::string formatted(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace sim

#endif
