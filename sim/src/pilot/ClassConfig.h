// Values read from a vessel class's cfg file, for vessels defined by their cfg alone.
#ifndef SIM_PILOT_CLASSCONFIG_H
#define SIM_PILOT_CLASSCONFIG_H

#include <string>

namespace sim
{

// The value of key in <root>/Config/Vessels/<cls>.cfg as a number (keys in any letter
// case, ';' comments); false when the file or the key is missing or not a number.
bool classNumber(const std::string &root, const std::string &cls, const char *key, double &out);

} // namespace sim

#endif
