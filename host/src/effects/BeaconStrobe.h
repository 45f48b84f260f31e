// When a strobed beacon is lit.
#ifndef STANDIN_EFFECTS_BEACONSTROBE_H
#define STANDIN_EFFECTS_BEACONSTROBE_H

namespace standin
{

// Lit while fmod(simt + tofs, period) <= duration. A period that is not positive means a
// steady light (the remainder would be undefined).
bool strobeOn(double simt, double period, double duration, double tofs);

} // namespace standin

#endif
