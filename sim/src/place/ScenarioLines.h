// A scenario file as lines of text, to change a vessel's state lines and the date in place
// while every other line stays as it was written.
#ifndef PLACE_SCENARIOLINES_H
#define PLACE_SCENARIOLINES_H

#include <cstddef>
#include <string>
#include <vector>

namespace place
{

struct ShipBlock {
    std::string name, cls;
    std::size_t header = 0, end = 0; // indices of its "name:class" and END lines
};

class ScenarioLines
{
public:
    // False with error "<file>: ..." when the file cannot be read.
    bool read(const std::string &path, std::string &error);
    bool write(const std::string &path, std::string &error) const;
    std::string text() const;
    const std::string &path() const { return path_; }

    // The vessel blocks of BEGIN_SHIPS, in file order.
    std::vector<ShipBlock> ships() const;
    bool findShip(const std::string &name, ShipBlock &out) const;
    // 1-based number of the first line of the block whose key is key, 0 when there is none.
    int keyLine(const ShipBlock &b, const char *key) const;

    // Sets the date of BEGIN_ENVIRONMENT (adding the line, or the section, where missing).
    void setDate(double mjd);
    // Makes the vessel free at the given state lines ("RPOS ...", ...): its own lines of
    // place and state go, the others (tanks, attachments, a module's own) stay after them.
    void setFreeState(const std::string &name, const std::string &planet,
                      const std::vector<std::string> &lines);

private:
    std::string path_;
    std::vector<std::string> lines_;
};

// The key of a line (its first word), as the simulator compares it.
bool hasKey(const std::string &line, const char *key);

} // namespace place

#endif
