// Short random vapour puffs on top of the running vents.
#include "module/vardon.h"

namespace
{
// A puff may start when a draw of oapiRand exceeds the bias plus this.
constexpr double puff_threshold = 0.99;
// A puff ends in the first step its age passes this, seconds.
constexpr double puff_duration_s = 6.0;
} // namespace

void vardon::PuffStage()
{
    if (vent_level != 1) {
        // The age of an interrupted puff is kept: the next one ends that much sooner.
        puff_level = 0;
        return;
    }
    const double draw = oapiRand();
    if (draw > puff_bias + puff_threshold && puff_level == 0) {
        puff_level = 1;
        return;
    }
    if (puff_level == 1) {
        puff_timer += step_dt;
        if (puff_timer > puff_duration_s) {
            puff_timer = 0;
            puff_level = 0;
        }
    }
}
