// Showing the stored states: when the visual appears and after a scenario is read.
#include "module/vardon.h"

void vardon::RefreshAnimations()
{
    ShowAnimation(anim_slew, slew_proc);
    ShowAnimation(anim_arms, arms_proc);
    ShowAnimation(anim_carriage, carriage_proc);
    ShowAnimation(anim_carriage_cable, cable_proc);
    ShowAnimation(anim_qda, qda_proc);
    ShowAnimation(anim_claw, claw_proc);
    ShowAnimation(anim_claw_link_a, claw_link_a_proc);
    ShowAnimation(anim_claw_link_b, claw_link_b_proc);
    ShowAnimation(anim_qda_mate, qda_mate_proc);
    ShowAnimation(anim_qda_ram_swing, qda_ram_swing_proc);
    ShowAnimation(anim_qda_ram_stroke, qda_ram_stroke_proc);
}

void vardon::clbkVisualCreated(VISHANDLE, int)
{
    RefreshAnimations();
}
