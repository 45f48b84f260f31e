#include "vessels/VesselRecord.h"

#include "VesselAPI.h"

namespace standin
{

VesselRecord::VesselRecord(VECTOR3 &position) : rpos(position) {}
VesselRecord::~VesselRecord() = default;

VESSEL2 *VesselRecord::iface2() const
{
    // VESSEL has no virtual functions, so the version field is what tells a VESSEL2.
    return (iface && iface->Version() >= 1) ? static_cast<VESSEL2 *>(iface) : nullptr;
}

} // namespace standin
