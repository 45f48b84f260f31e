// Where vessels are and how they move: landed vessels pinned to the turning planet, free
// vessels integrated under the planet's pull and their engine, children carried by parents.
//
// Free vessels feel the planet only: the sun's pull is what carries the planet along its
// orbit, and what is left of it near the planet (the tide) is far below what matters here.
#ifndef STANDIN_VESSELS_MOTION_H
#define STANDIN_VESSELS_MOTION_H

#include "OrbiterAPI.h"

namespace standin
{

class World;
class VesselRecord;
struct PlaceAt;

// Global position and velocity of a vessel.
VECTOR3 globalPos(const World &w, const VesselRecord &v);
VECTOR3 globalVel(const World &w, const VesselRecord &v);
// Global position of any object (vessel or body); false for an unknown handle.
bool objectGlobalPos(const World &w, OBJHANDLE h, VECTOR3 &out);
// The vessel's turn rate in global axes (the planet's spin while landed).
VECTOR3 spinGlobal(const World &w, const VesselRecord &v);
// Velocity relative to the turning surface, global axes (zero while landed).
VECTOR3 airspeed(const World &w, const VesselRecord &v);

// Landed: sets rpos, rvel and rot from the planet-fixed place and orientation.
void pin(const World &w, VesselRecord &v);
// Makes a vessel landed where it is now, upright, keeping its heading.
void land(const World &w, VesselRecord &v, double alt);
// Height of the vessel frame above the surface when it stands on its touchdown points,
// each pressed in by its share of the vessel's weight over its stiffness.
double standingHeight(const World &w, const VesselRecord &v);
double headingOf(const VesselRecord &v); // radians, from north toward east
void setHeading(VesselRecord &v, double heading);
// Planet-fixed place of a vessel from its planet-relative position.
void updatePlace(const World &w, VesselRecord &v);
// Longitude, latitude and horizon axes at a planet-fixed position of the vessel.
const PlaceAt &placeAt(VesselRecord &v, const VECTOR3 &pf);

// The force evaluation: main-engine thrust for this step, propellant burnt.
void evaluateThrust(VesselRecord &v, double dt);
// Moves every vessel by one step: roots pinned or integrated, then their children carried.
void moveAll(World &w, double dt);
// Places every child of a vessel (and theirs) from its current state.
void carryChildren(World &w, VesselRecord &parent);
// Places one child of a parent (and its own children).
void placeChild(World &w, const VesselRecord &parent, VesselRecord &child);

} // namespace standin

#endif
