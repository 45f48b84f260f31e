// vardon-sim: flies a scenario headless and tells what the tower did.
#include "cli/Options.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    sim::Options options;
    std::string error;
    switch (sim::parseOptions(argc, argv, options, error)) {
    case sim::Parsed::Help:
        std::fputs(sim::helpText(), stdout);
        return 0;
    case sim::Parsed::Error:
        std::fprintf(stderr, "vardon-sim: %s (see --help)\n", error.c_str());
        return 2;
    case sim::Parsed::Run:
        break;
    }
    return 0;
}
