// What the runner saw after one step: the tower's record and its surroundings.
#ifndef SIM_OBSERVE_SAMPLE_H
#define SIM_OBSERVE_SAMPLE_H

#include "observe/Columns.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace sim
{

// Vessel names seen during a run, so that a sample can name vessels without holding text
// and an event can still name a vessel that has since been deleted.
class NameBook
{
public:
    static constexpr int kNone = -1;
    int intern(const std::string &name);
    // The name of an id; "" for kNone or an unknown id.
    const std::string &name(int id) const;

private:
    std::vector<std::string> names_;
};

struct Sample {
    std::array<double, kColumnCount> v;
    // NameBook ids: the launcher (on the mount, or last released from it), the vessel the
    // tower would track now, and the vessel held at the catch point.
    int launcher = NameBook::kNone;
    int target = NameBook::kNone;
    int held = NameBook::kNone;
    // The vessel held in the sample before that has since left the world (deleted).
    int gone = NameBook::kNone;
    // Whether the tower was there to be read.
    bool present = false;

    Sample() { clear(); }
    // Every column empty, no vessel named, no tower.
    void clear()
    {
        v.fill(std::nan(""));
        launcher = target = held = gone = NameBook::kNone;
        present = false;
    }
    double operator[](Column c) const { return v[static_cast<std::size_t>(c)]; }
    double &operator[](Column c) { return v[static_cast<std::size_t>(c)]; }
    bool has(Column c) const { return !std::isnan((*this)[c]); }
    // An integer column as an int; -1 when the column is empty.
    int code(Column c) const { return has(c) ? static_cast<int>((*this)[c]) : -1; }
};

// Between the target's grapple point and the catch point, m; not a number when either is
// not known.
inline double catchGap(const Sample &s)
{
    const double dx = s[Column::target_x] - s[Column::catch_x];
    const double dy = s[Column::target_y] - s[Column::catch_y];
    const double dz = s[Column::target_z] - s[Column::catch_z];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace sim

#endif
