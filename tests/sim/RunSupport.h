// Helpers for tests that fly whole runs: a scratch folder, files in it, the runner in
// this process or as its own program.
#ifndef SIM_TESTS_RUNSUPPORT_H
#define SIM_TESTS_RUNSUPPORT_H

#include "TestFolder.h"
#include "run/Runner.h"

#include <string>
#include <vector>

namespace simtest
{

// A fresh folder for one test, removed when the test ends.
class Scratch : public test_support::TestFolder
{
public:
    Scratch() : TestFolder("vardon-sim-") {}
};

// The runner's files, byte for byte.
using test_support::readBytes;
std::vector<std::string> lines(const std::string &text);

// Options of a quiet run in the build's simulator folder.
sim::Options quietRun();
// Runs in this process; printed output goes to printed when given.
sim::RunResult run(const sim::Options &o, std::string *printed = nullptr);

struct Program {
    int status;
    std::string out, err;
};
// Runs vardon-sim with these arguments in the simulator folder.
Program runProgram(const std::string &args, const Scratch &scratch);

// The names of the events, pilot lines left out.
std::vector<std::string> eventNames(const std::vector<sim::Event> &events);
// Whether wanted appears within have in this order (other entries may stand between).
bool inOrder(const std::vector<std::string> &have, const std::vector<std::string> &wanted,
             std::string &missing);

} // namespace simtest

#endif
