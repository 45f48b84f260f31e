// Showing the stored states: when the visual appears and after a scenario is read.
#include "module/vardon.h"

void vardon::RefreshAnimations()
{
    SetAnimation(anim_slew, slew_proc);
    SetAnimation(anim_arms, arms_proc);
    SetAnimation(anim_carriage, carriage_proc);
    SetAnimation(anim_carriage_cable, cable_proc);
    SetAnimation(anim_qda, qda_proc);
    SetAnimation(anim_claw, claw_proc);
    SetAnimation(anim_claw_link_a, claw_link_a_proc);
    SetAnimation(anim_claw_link_b, claw_link_b_proc);
    SetAnimation(anim_qda_mate, qda_mate_proc);
    SetAnimation(anim_qda_ram_swing, qda_ram_swing_proc);
    SetAnimation(anim_qda_ram_stroke, qda_ram_stroke_proc);
}

void vardon::clbkVisualCreated(VISHANDLE, int)
{
    RefreshAnimations();
}
