/*
 * Keeps one vessel's effects and reads the values that the module changes in its own memory.
 * Adding a stream or beacon takes a first reading at once, and sample() repeats it each frame, so
 * those pointers must stay valid for as long as the set is sampled. Readers get the last readings,
 * except for a spot light's switch, which info() looks up when asked.
 */
#include "effects/EffectSet.h"

#include "effects/BeaconStrobe.h"

namespace standin
{
namespace
{

// A stream given no level pointer reads as 0 and so never counts as emitting.
double readLevel(const double *p)
{
    return p ? *p : 0.0;
}

VECTOR3 readVector(const VECTOR3 *p)
{
    return p ? *p : _V(0, 0, 0);
}

// Written in place: a frame reads every beacon and need not build and copy a record each.
void readBeacon(const BEACONLIGHTSPEC &b, double simt, BeaconInfo &seen)
{
    seen.record = &b;
    seen.shape = b.shape;
    seen.pos = readVector(b.pos);
    seen.col = readVector(b.col);
    seen.size = b.size;
    seen.falloff = b.falloff;
    seen.period = b.period;
    seen.duration = b.duration;
    seen.tofs = b.tofs;
    seen.active = b.active;
    seen.lit = b.active && strobeOn(simt, b.period, b.duration, b.tofs);
}

} // namespace

PSTREAM_HANDLE EffectSet::addStream(const PARTICLESTREAMSPEC *spec, const VECTOR3 &pos,
                                    const VECTOR3 &dir, double *level)
{
    // Held through a pointer so that the handle returned below stays valid when the vector grows
    // and moves its elements.
    streams_.push_back(std::unique_ptr<ParticleStream>(new ParticleStream{
        spec ? *spec : PARTICLESTREAMSPEC(), pos, dir, level, readLevel(level)}));
    return streams_.back().get();
}

LightEmitter *EffectSet::addSpotLight(const SpotLightInfo &params)
{
    lights_.push_back(std::unique_ptr<SpotLight>(new SpotLight(params)));
    return lights_.back().get();
}

void EffectSet::addBeacon(BEACONLIGHTSPEC *record, double simt)
{
    if (!record)
        return;
    beacons_.push_back(Beacon{record, BeaconInfo()});
    readBeacon(*record, simt, beacons_.back().seen);
}

void EffectSet::sample(double simt)
{
    for (auto &s : streams_)
        s->level = readLevel(s->level_ptr);
    for (Beacon &b : beacons_)
        readBeacon(*b.record, simt, b.seen);
}

SpotLight::SpotLight(const SpotLightInfo &params) : params_(params)
{
    // Overwrites whatever the caller left in this field, so info() reports the light that
    // addSpotLight returned.
    params_.light = this;
}

SpotLightInfo SpotLight::info() const
{
    SpotLightInfo out = params_;
    // The switch lives in the LightEmitter base and may have changed since construction, so the
    // stored copy cannot be used.
    out.active = IsActive();
    return out;
}

} // namespace standin
