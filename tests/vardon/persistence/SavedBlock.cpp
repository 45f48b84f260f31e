#include "SavedBlock.h"

#include <sstream>

namespace vardon_test
{
namespace
{
// One of the two pointers is set and the other is null; SavedFields chooses by testing whole.
struct NamedField {
    const char *name;
    int vardon::*whole;
    double vardon::*real;
};

// The # operator makes the map key from the member's own spelling, so renaming a member also
// changes the key that tests look up.
#define WHOLE(m)                                                                                   \
    {                                                                                              \
#m, &vardon::m, nullptr                                                                    \
    }
#define REAL(m)                                                                                    \
    {                                                                                              \
#m, nullptr, &vardon::m                                                                    \
    }
// A numeric member left out here drops out of every comparison made through SavedFields. The
// target name is text, so tests check it separately.
const NamedField saved_fields[] = {
    WHOLE(slew_status),        WHOLE(arms_status),     WHOLE(carriage_status),
    WHOLE(qda_status),         REAL(slew_proc),        REAL(arms_proc),
    REAL(carriage_proc),       REAL(cable_proc),       REAL(qda_proc),
    REAL(qda_mate_proc),       REAL(arm_reach),        REAL(carriage_rate),
    WHOLE(catch_held),         WHOLE(claw_status),     REAL(claw_proc),
    REAL(claw_link_a_proc),    REAL(claw_link_b_proc), REAL(qda_ram_swing_proc),
    REAL(qda_ram_stroke_proc), WHOLE(catch_enabled),   WHOLE(launch_status),
    WHOLE(lights_off),         WHOLE(venting_off),     REAL(launch_timer),
};
#undef WHOLE
#undef REAL

std::string withoutLeadingBlanks(const std::string &line)
{
    const size_t start = line.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : line.substr(start);
}
} // namespace

std::vector<std::string> shipLines(const std::string &scenario, const std::string &name)
{
    std::istringstream in(scenario);
    std::string line;
    std::vector<std::string> lines;
    bool inside = false;
    while (std::getline(in, line)) {
        const std::string text = withoutLeadingBlanks(line);
        if (!inside) {
            inside = text.rfind(name + ":", 0) == 0;
        } else {
            if (text == "END")
                break;
            lines.push_back(text);
        }
    }
    return lines;
}

std::string lineValue(const std::vector<std::string> &lines, const std::string &key)
{
    for (const std::string &line : lines)
        if (line.rfind(key + " ", 0) == 0)
            return line.substr(key.size() + 1);
    return std::string();
}

std::vector<std::string> towerOwnLines(const std::vector<std::string> &lines)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("ARMSTS", 0) == 0)
            return std::vector<std::string>(lines.begin() + static_cast<long>(i), lines.end());
    return {};
}

std::map<std::string, double> savedFields(const vardon &tower)
{
    std::map<std::string, double> fields;
    for (const NamedField &f : saved_fields)
        fields[f.name] = f.whole ? tower.*f.whole : tower.*f.real;
    return fields;
}

} // namespace vardon_test
