// Particle streams, spot lights and beacons of one vessel.
#ifndef STANDIN_EFFECTS_EFFECTSET_H
#define STANDIN_EFFECTS_EFFECTSET_H

#include "OrbiterAPI.h"
#include "standin/Visuals.h"

#include <memory>
#include <vector>

namespace standin
{

struct ParticleStream {
    PARTICLESTREAMSPEC spec;
    VECTOR3 pos, dir;
    double *level_ptr; // the module's; read every frame
    double level;      // as read at the last frame
};

class SpotLight : public LightEmitter
{
public:
    explicit SpotLight(const SpotLightInfo &params);
    SpotLightInfo info() const;

private:
    SpotLightInfo params_;
};

struct Beacon {
    BEACONLIGHTSPEC *record; // the module's; read every frame
    BeaconInfo seen;         // as read at the last frame
};

class EffectSet
{
public:
    PSTREAM_HANDLE addStream(const PARTICLESTREAMSPEC *spec, const VECTOR3 &pos, const VECTOR3 &dir,
                             double *level);
    LightEmitter *addSpotLight(const SpotLightInfo &params);
    void addBeacon(BEACONLIGHTSPEC *record, double simt);

    // Reads every level pointer and beacon record, as the simulator does each frame.
    void sample(double simt);

    const std::vector<std::unique_ptr<ParticleStream>> &streams() const { return streams_; }
    const std::vector<std::unique_ptr<SpotLight>> &lights() const { return lights_; }
    const std::vector<Beacon> &beacons() const { return beacons_; }

private:
    std::vector<std::unique_ptr<ParticleStream>> streams_;
    std::vector<std::unique_ptr<SpotLight>> lights_;
    std::vector<Beacon> beacons_;
};

} // namespace standin

#endif
