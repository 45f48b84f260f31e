// The height band in which the quick-disconnect arm and everything it carries swings,
// below the lowest reach of the carriage and above the QDA mate on the mount.
#ifndef MESHGEN_TOWER_QDALEVEL_H
#define MESHGEN_TOWER_QDALEVEL_H

#include "../mesh/Shapes.h"

namespace towermesh
{

struct QdaLevel {
    double bottom = 27.5, top = 30.5, mid = 29.0;
    // Clevis plates of the head and the claw; the links turn between them.
    double lower_plate_bottom = 27.7, lower_plate_top = 28.3;
    double upper_plate_bottom = 29.7, upper_plate_top = 30.3;
    // Link a below link b, so that the two never touch as the knee folds.
    double link_a_bottom = 28.4, link_a_top = 28.95;
    double link_b_bottom = 29.0, link_b_top = 29.55;
    // The drive cylinder's axis, and the lever above it that its rod end pins to.
    double ram_axis = 29.0;
    double lever_bottom = 29.6, lever_top = 30.4;
};
constexpr QdaLevel kQdaLevel;

// The upper and lower clevis plates of a part on the QDA, between which the links turn.
inline void addClevisPlates(Group &g, double half_width, double back_z, double front_z)
{
    const QdaLevel &l = kQdaLevel;
    addAxisBox(g, {-half_width, l.lower_plate_bottom, back_z},
               {half_width, l.lower_plate_top, front_z});
    addAxisBox(g, {-half_width, l.upper_plate_bottom, back_z},
               {half_width, l.upper_plate_top, front_z});
}

} // namespace towermesh

#endif
