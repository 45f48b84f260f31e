#include "pilot/MainEngine.h"

namespace sim
{

namespace
{
// An engine pushes along +z when its direction leans this far toward it, as a unit vector.
const double kAlongZ = 0.5;
} // namespace

double mainEngineThrust(const standin::Sim &sim, OBJHANDLE vessel)
{
    standin::VesselInfo info;
    if (!vessel || !standin::vesselInfo(sim, vessel, info) || info.thrust_dir.z < kAlongZ) {
        return 0;
    }
    return info.max_thrust;
}

} // namespace sim
