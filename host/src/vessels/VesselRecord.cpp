/*
 * Binds rpos to the caller's slot, which must outlive the record.
 */
#include "vessels/VesselRecord.h"

#include "VesselAPI.h"

namespace standin
{

VesselRecord::VesselRecord(VECTOR3 &position) : rpos(position) {}
VesselRecord::~VesselRecord() = default;

} // namespace standin
