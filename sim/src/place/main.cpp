// vardon-place: free vessels' scenario lines from places in a tower's frame (see --help).
#include "PlaceOptions.h"

#include <cstdio>
#include <fstream>

namespace
{
// Exit codes: as vardon-sim's.
const int kFailed = 1, kWrongCommandLine = 2;
} // namespace

// Parse errors and run errors both go to stderr but exit with different codes, so a calling script
// can tell them apart.
int main(int argc, char **argv)
{
    place::PlaceOptions o;
    std::string error;
    if (!place::parsePlaceOptions(argc, argv, o, error)) {
        std::fprintf(stderr, "vardon-place: %s\n", error.c_str());
        return kWrongCommandLine;
    }
    if (o.help) {
        std::fputs(place::kPlaceUsage, stdout);
        return 0;
    }
    std::string out;
    if (!place::runRequest(o.request, out, error)) {
        std::fprintf(stderr, "vardon-place: %s\n", error.c_str());
        return kFailed;
    }
    if (o.out.empty()) {
        std::fputs(out.c_str(), stdout);
        return 0;
    }
    // Binary mode keeps the line ends exactly as runRequest made them.
    std::ofstream file(o.out, std::ios::binary);
    file << out;
    // Closing before the test flushes the buffer, so the one check below catches a failed open,
    // write or flush.
    file.close();
    if (!file) {
        std::fprintf(stderr, "vardon-place: %s: cannot write the scenario file\n", o.out.c_str());
        return kFailed;
    }
    return 0;
}
