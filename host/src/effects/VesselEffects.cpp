// The VESSEL members that give a vessel particle streams, spot lights and beacons.
#include "VesselAPI.h"

#include "core/Access.h"

// Gives null when the vessel has no record, when there is no current world, or when that world has
// particle streams turned off. The lvl pointer itself is kept and read again each frame, so it
// must outlive the sampling; a null pss gives a default spec.
PSTREAM_HANDLE VESSEL::AddParticleStream(PARTICLESTREAMSPEC *pss, const VECTOR3 &pos,
                                         const VECTOR3 &dir, double *lvl) const
{
    standin::VesselRecord *rec = standin::recordOf(this);
    const standin::World *w = standin::currentWorld();
    if (!rec || !w || !w->particle_streams)
        return nullptr;
    return rec->effects.addStream(pss, pos, dir, lvl);
}

// Needs the vessel's record but no world, since a light has no reading that depends on time. The
// effect set owns the light behind the returned pointer. The fields light and active are not
// filled here: the SpotLight constructor sets the first, info() the second.
LightEmitter *VESSEL::AddSpotLight(const VECTOR3 &pos, const VECTOR3 &dir, double range,
                                   double att0, double att1, double att2, double umbra,
                                   double penumbra, COLOUR4 diffuse, COLOUR4 specular,
                                   COLOUR4 ambient) const
{
    standin::VesselRecord *rec = standin::recordOf(this);
    if (!rec)
        return nullptr;
    standin::SpotLightInfo p;
    p.pos = pos;
    p.dir = dir;
    p.range = range;
    p.att0 = att0;
    p.att1 = att1;
    p.att2 = att2;
    p.umbra = umbra;
    p.penumbra = penumbra;
    p.diffuse = diffuse;
    p.specular = specular;
    p.ambient = ambient;
    return rec->effects.addSpotLight(p);
}

void VESSEL::AddBeacon(BEACONLIGHTSPEC *bs)
{
    standin::VesselRecord *rec = standin::recordOf(this);
    standin::World *w = standin::currentWorld();
    // The world supplies the time for the first reading, so lit is right before the next frame. A
    // null bs is dropped by addBeacon.
    if (rec && w)
        rec->effects.addBeacon(bs, w->simt());
}
