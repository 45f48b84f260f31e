#include "vessels/VesselRecord.h"

#include "VesselAPI.h"
#include "vessels/Feet.h"

namespace standin
{

VesselRecord::VesselRecord(VECTOR3 &position) : touchdown(defaultFeet()), rpos(position) {}
VesselRecord::~VesselRecord() = default;

} // namespace standin
