// The launch-and-catch tower vessel class and its state record.
#ifndef VARDON_MODULE_VARDON_H
#define VARDON_MODULE_VARDON_H

#include "module/platform/Sdk.h"

#include <cmath>

// Buffered key code that carries a catch-target name into the tower's key handler.
const sdk::KeyCode TARGET_NAME_KEY = 0x95F;

// Size of every name and formatted-line buffer, terminator included.
const int VARDON_TEXT_SIZE = 256;

const int VARDON_TRANSFORM_COUNT = 16;
const int VARDON_PARENT_COUNT = 5;
const int VARDON_ANIMATION_COUNT = 11;
const int VARDON_BEACON_COUNT = 4;
const int VARDON_FLOODLIGHT_COUNT = 2;

// What a linkage solve last took (the driving state) and gave (two animation states). While
// all three stand as it left them, solving again would give the same: the pre-step then
// only hands the results to the host again.
struct LinkageMemo {
    double input, result_a, result_b;
    bool Holds(double in, double a, double b) const
    {
        return in == input && a == result_a && b == result_b;
    }
    void Keep(double in, double a, double b)
    {
        input = in;
        result_a = a;
        result_b = b;
    }
    // Held by nothing: a NaN input equals no state.
    void Forget() { input = result_a = result_b = std::nan(""); }
};

// A name that the host's lookup found no object for, and the host's vessel list as it stood
// then. Names never change and the list changes only by losing vessels or gaining them at
// its end, so while the name, the count and the last vessel stand as they were, no object
// can have come to bear the name. (A vessel made at the very address of one deleted, the count
// as before, would pass unseen: its handle is all the module knows of it.)
struct NameMissMemo {
    bool kept;
    char name[VARDON_TEXT_SIZE];
    sdk::Count vessel_count;
    OBJHANDLE last_vessel;
    void Forget() { kept = false; }
};

// Final: the tower is destroyed through its own type, the host classes having no virtual
// destructor.
class vardon final : public VESSEL3
{
public:
    vardon(OBJHANDLE hVessel, int flightmodel);
    ~vardon();
    vardon(const vardon &) = delete;
    vardon &operator=(const vardon &) = delete;

    // Host callbacks
    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void *status) override;
    void clbkPostCreation() override;
    void clbkPreStep(double simt, double simdt, double mjd) override;
    void clbkVisualCreated(VISHANDLE vis, int refcount) override;
    int clbkConsumeBufferedKey(sdk::KeyCode key, bool down, char *kstate) override;
    bool clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp) override;

    // Set-up (module/, vessel/, mechanisms/)
    void SetDefaults();
    void DefineAnimations();
    void DefinePhysics();
    void DefineVentStreams();
    void DefinePlumeStreams();
    void DefineFloodlights();
    void DefineAttachments();
    void DefineBeacons();

    // Mechanisms (mechanisms/)
    void RunQdaMachine(double dt);
    void RunClawMachine(double dt);
    void RunSlewMachine(double dt);
    void RunCarriageMachine();
    void RunArmsMachine(double dt);
    void SolveClawLinkage();
    void SolveQdaDriveCylinder();
    // The arithmetic of the two solves, done when their memo does not hold.
    void SolveClawLinks();
    void SolveQdaCylinderPose();
    void ComputeRestGeometry();
    // Hands all eleven stored animation states to the host.
    void RefreshAnimations();
    // SetAnimation, skipped when the host shows that very state already.
    void ShowAnimation(UINT anim, double state);

    // Operations (operations/)
    void TrackCatchTarget();
    void EnableCatch();
    void DisableCatch();
    void PlaceCatchPoint();
    void ReleaseOnArmsOpen();
    void WatchHeldVessel();
    void VentingStage(OBJHANDLE mounted);
    void PuffStage();
    void HoldDownStage(OBJHANDLE mounted);
    void PostReleaseTimer();
    void NightLightsStage();

    // Interface (interface/)
    void ReceiveTargetName(const char *text);

    // The tower state record, in declaration order.
    double step_dt;
    UINT anim_slew;
    UINT anim_arms;
    UINT anim_carriage;
    UINT anim_qda;
    UINT anim_carriage_cable;
    UINT anim_qda_mate;
    UINT anim_claw;
    UINT anim_claw_link_a;
    UINT anim_claw_link_b;
    UINT anim_qda_ram_swing;
    UINT anim_qda_ram_stroke;
    MGROUP_TRANSFORM *anim_parts[VARDON_TRANSFORM_COUNT];
    int lights_off;
    int venting_off;
    int launch_status;
    int catch_enabled;
    int catch_held;
    int slew_status;
    int arms_status;
    int carriage_status;
    int qda_status;
    int claw_status;
    double slew_proc;
    double arms_proc;
    double carriage_proc;
    double qda_proc;
    double cable_proc;
    double claw_proc;
    double qda_mate_proc;
    double claw_link_a_proc;
    double claw_link_b_proc;
    double qda_ram_swing_proc;
    double qda_ram_stroke_proc;
    LightEmitter *floodlight[VARDON_FLOODLIGHT_COUNT];
    double vent_level;
    double launch_timer;
    double local_gravity;
    double puff_level;
    double puff_timer;
    double puff_bias;
    double plume_level;
    double carriage_rate;
    double arm_reach;
    double capture_rate;
    VECTOR3 beacon_pos[VARDON_BEACON_COUNT];
    BEACONLIGHTSPEC beacon[VARDON_BEACON_COUNT];
    ANIMATIONCOMPONENT_HANDLE anim_parent[VARDON_PARENT_COUNT];
    // The state last handed to the host for each animation, by its number; NaN for none.
    double anim_shown[VARDON_ANIMATION_COUNT];
    ATTACHMENTHANDLE mount_attach;
    ATTACHMENTHANDLE catch_attach;
    // The vessel deleted from the arms for the coming step, null for none: the host deletes
    // at the end of a frame, and until then the catch must not take it again.
    OBJHANDLE deleted_vessel;
    // Whether a vessel stood on the arms at the last look: one that leaves them while held
    // was taken by another parent.
    bool held_on_arms;
    // The vessel the opening arms let go of, until they close again or it has left the
    // capture distance; null for none. Only compared, never asked: it may be gone.
    OBJHANDLE released_vessel;
    char catch_target[VARDON_TEXT_SIZE];
    // The last lookup of catch_target, when it found nothing.
    NameMissMemo catch_target_miss;
    double claw_span_rest;
    double claw_link_a_len;
    double claw_link_b_len;
    double claw_knee_rest;
    double claw_link_b_rest;
    double claw_link_a_rest;
    VECTOR3 qda_ram_lever;
    double qda_ram_rest_len;
    // The last solves of the claw linkage and of the QDA drive cylinder.
    LinkageMemo claw_linkage_memo;
    LinkageMemo qda_cylinder_memo;
};

// Input-box callbacks; both find the tower as the focus vessel.
bool AttachLauncherInput(void *id, sdk::BoxText str, void *usrdata);
bool CatchTargetInput(void *id, sdk::BoxText str, void *usrdata);

#endif
