/*
 * Makes a vessel's record and copies its motion out and back as one Pose, which lets a frame show
 * post-steps the step's start and later tell by exact comparison whether one of them moved the
 * vessel.
 */
#include "vessels/VesselRecord.h"

#include "VesselAPI.h"
#include "vessels/Feet.h"

namespace standin
{

VesselRecord::VesselRecord(VECTOR3 &position) : touchdown(defaultFeet()), rpos(position) {}
VesselRecord::~VesselRecord() = default;

namespace
{
bool same(const VECTOR3 &a, const VECTOR3 &b)
{
    // Unlike Memo's byte test, +0 equals -0 here, and a NaN equals nothing.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool same(const MATRIX3 &a, const MATRIX3 &b)
{
    for (int i = 0; i < 9; ++i)
        if (a.data[i] != b.data[i])
            return false;
    return true;
}
} // namespace

bool operator==(const Pose &a, const Pose &b)
{
    return same(a.rpos, b.rpos) && same(a.rvel, b.rvel) && same(a.omega, b.omega) &&
           same(a.rot, b.rot) && same(a.surf_rot, b.surf_rot) && a.landed == b.landed &&
           a.lng == b.lng && a.lat == b.lat && a.alt == b.alt;
}

Pose VesselRecord::pose() const
{
    return {rpos, rvel, omega, rot, surf_rot, landed, lng, lat, alt};
}

void VesselRecord::setPose(const Pose &p)
{
    // rpos is a reference, so this writes into the world's position pool.
    rpos = p.rpos;
    rvel = p.rvel;
    omega = p.omega;
    rot = p.rot;
    surf_rot = p.surf_rot;
    landed = p.landed;
    lng = p.lng;
    lat = p.lat;
    alt = p.alt;
}

} // namespace standin
