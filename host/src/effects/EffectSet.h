// Particle streams, spot lights and beacons of one vessel.
#ifndef STANDIN_EFFECTS_EFFECTSET_H
#define STANDIN_EFFECTS_EFFECTSET_H

namespace standin {

class EffectSet {
public:
    // Reads every level pointer and beacon record, as the simulator does each frame.
    void sample(double simt) { (void)simt; }
};

} // namespace standin

#endif
