/*
 * Builds scenario text in memory, leaving the writing to the caller: landedShip makes one ship's
 * block and scenarioText wraps such blocks, in the order given, in the sections around them.
 */
#include "Scenario.h"

#include <cstdio>

namespace vardon_test
{

ShipBlock landedShip(const std::string &name, const std::string &cls,
                     const std::vector<std::string> &own_lines, double longitude_deg,
                     double latitude_deg)
{
    char pos[96];
    // The seventh decimal of a degree is about 1 cm on the ground at the equator, so finer offsets
    // are lost.
    std::snprintf(pos, sizeof pos, "POS %.7f %.7f", longitude_deg, latitude_deg);
    ShipBlock ship{name, cls, {"STATUS Landed Earth", pos, "HEADING 0.00"}};
    ship.lines.insert(ship.lines.end(), own_lines.begin(), own_lines.end());
    return ship;
}

std::string scenarioText(const std::vector<ShipBlock> &ships, double mjd, const std::string &focus)
{
    char date[64];
    std::snprintf(date, sizeof date, "  Date MJD %.6f\n", mjd);
    std::string text = "BEGIN_DESC\nEND_DESC\n\nBEGIN_ENVIRONMENT\n  System Sol\n";
    text += date;
    text += "END_ENVIRONMENT\n\n";
    // A given focus name is not checked against the ships; with neither a name nor a ship, the
    // focus section is left out.
    const std::string focus_ship = !focus.empty() ? focus : (ships.empty() ? "" : ships[0].name);
    if (!focus_ship.empty())
        text += "BEGIN_FOCUS\n  Ship " + focus_ship + "\nEND_FOCUS\n\n";
    text += "BEGIN_SHIPS\n";
    for (const ShipBlock &ship : ships) {
        text += ship.name + ":" + ship.cls + "\n";
        for (const std::string &line : ship.lines)
            text += "  " + line + "\n";
        text += "END\n";
    }
    text += "END_SHIPS\n";
    return text;
}

} // namespace vardon_test
