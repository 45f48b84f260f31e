// The physical definition a module gives its vessel.
#include "VesselAPI.h"
#include "core/Access.h"

using standin::recordOf;
using standin::VesselRecord;

namespace
{
// Writes one record field, chosen by a pointer to member, for the setters below. A vessel without
// a record drops the value silently.
template <class T> void store(const VESSEL *v, T VesselRecord::*field, const T &value)
{
    if (VesselRecord *r = recordOf(v))
        r->*field = value;
}
} // namespace

void VESSEL::SetEmptyMass(double m) const
{
    store(this, &VesselRecord::empty_mass, m);
}

void VESSEL::SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const
{
    // The order in cw is +z, -z, x, y; readers of the array depend on it.
    if (VesselRecord *r = recordOf(this)) {
        r->cw[0] = cw_z_pos;
        r->cw[1] = cw_z_neg;
        r->cw[2] = cw_x;
        r->cw[3] = cw_y;
    }
}

void VESSEL::SetSize(double size) const
{
    store(this, &VesselRecord::size, size);
}

void VESSEL::SetCrossSections(const VECTOR3 &cs) const
{
    store(this, &VesselRecord::cross_sections, cs);
}

void VESSEL::SetPMI(const VECTOR3 &pmi) const
{
    store(this, &VesselRecord::pmi, pmi);
}

void VESSEL::SetRotDrag(const VECTOR3 &rd) const
{
    store(this, &VesselRecord::rot_drag, rd);
}

void VESSEL::SetCameraOffset(const VECTOR3 &co) const
{
    store(this, &VesselRecord::camera_offset, co);
}

void VESSEL::SetTouchdownPoints(const TOUCHDOWNVTX *tdvtx, DWORD ntdvtx) const
{
    VesselRecord *r = recordOf(this);
    // A null list with a count of 0 passes and empties the points; a null list with a count above
    // 0 leaves the old ones in place.
    if (!r || (!tdvtx && ntdvtx))
        return;
    // Replaces the whole list with copies, so the caller may free its array afterwards.
    r->touchdown.assign(tdvtx, tdvtx + ntdvtx);
}
