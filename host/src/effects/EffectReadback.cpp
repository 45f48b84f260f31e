// Driver read-back of a vessel's particle streams, spot lights and beacons.
#include "standin/Visuals.h"

#include "presentation/Lookup.h"

namespace standin
{

// The list holds copies, so it does not follow later frames. It is empty when presented() finds no
// record for h.
std::vector<StreamInfo> streams(const Sim &sim, OBJHANDLE h)
{
    std::vector<StreamInfo> out;
    if (const VesselRecord *rec = presented(sim, h))
        for (const auto &s : rec->effects.streams()) {
            StreamInfo i;
            i.handle = s.get();
            i.spec = s->spec;
            i.pos = s->pos;
            i.dir = s->dir;
            i.level = s->level;
            // Judged by the level of the last sample, not by a fresh read through level_ptr; a
            // level of zero or below counts as not emitting.
            i.emitting = s->level > 0.0;
            i.texture = particleTextureName(s->spec.tex);
            out.push_back(i);
        }
    return out;
}

// info() asks each light for its switch during this call, so active is current, unlike the sampled
// stream levels.
std::vector<SpotLightInfo> spotLights(const Sim &sim, OBJHANDLE h)
{
    std::vector<SpotLightInfo> out;
    if (const VesselRecord *rec = presented(sim, h))
        for (const auto &l : rec->effects.lights())
            out.push_back(l->info());
    return out;
}

std::vector<BeaconInfo> beacons(const Sim &sim, OBJHANDLE h)
{
    std::vector<BeaconInfo> out;
    if (const VesselRecord *rec = presented(sim, h))
        for (const Beacon &b : rec->effects.beacons())
            out.push_back(b.seen);
    return out;
}

} // namespace standin
