// vardon-place's command line.
#ifndef PLACE_PLACEOPTIONS_H
#define PLACE_PLACEOPTIONS_H

#include "Placement.h"

#include <string>

namespace place
{

struct PlaceOptions {
    Request request;
    std::string out; // empty: standard output
    bool help = false;
};

// False with error naming the option at fault.
bool parsePlaceOptions(int argc, const char *const *argv, PlaceOptions &o, std::string &error);
extern const char kPlaceUsage[];

} // namespace place

#endif
