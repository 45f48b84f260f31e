// The vessel classes' members the DLL imports, and the default callbacks its vtable points at.
// Each defines a function the SDK header declares as imported: this program exports it.
#include "TestSimulator.h"

#include <string.h>

namespace
{
// The members below are const and still change the record: their constness covers the pointer, not
// the Vessel it points at.
Vessel &stateOf(Vessel *v)
{
    return *v;
}
// The offset keeps the handle of index 0 from being null, which would mean no attachment. Index 2
// gives 0x1002, whether it comes from creating the attachment or from looking it up.
ATTACHMENTHANDLE attachmentHandle(int index)
{
    return reinterpret_cast<ATTACHMENTHANDLE>(static_cast<UINT_PTR>(0x1000 + index));
}
} // namespace

// The handle must point at a Vessel, as it is written to at once. The address stored is that of
// the VESSEL base, the type ovcInit returns, so the two can be compared directly.
VESSEL::VESSEL(OBJHANDLE hVessel, int fmodel)
    : vessel(static_cast<Vessel *>(hVessel)), flightmodel(static_cast<short>(fmodel)), version(3)
{
    vessel->iface = this;
    simulator.last_constructed = this;
}
// The derived constructors only pass their arguments up, so one tower is recorded once.
VESSEL2::VESSEL2(OBJHANDLE hVessel, int fmodel) : VESSEL(hVessel, fmodel) {}
VESSEL3::VESSEL3(OBJHANDLE hVessel, int fmodel) : VESSEL2(hVessel, fmodel) {}

// The same pointer that was given to ovcInit, so the DLL can compare it with handles from the oapi
// functions.
const OBJHANDLE VESSEL::GetHandle() const
{
    return vessel;
}
char *VESSEL::GetName() const
{
    // The simulator hands out its own text; the tower only reads it.
    return const_cast<char *>(stateOf(vessel).name);
}
// Each vessel refers to the one ground record. Its mass reads as 0, because resetVessel sets
// nothing but the name.
const OBJHANDLE VESSEL::GetGravityRef() const
{
    return &simulator.ground;
}
double VESSEL::GetMass() const
{
    return stateOf(vessel).empty_mass;
}
void VESSEL::SetSize(double size) const
{
    stateOf(vessel).size = size;
}
void VESSEL::SetEmptyMass(double m) const
{
    stateOf(vessel).empty_mass = m;
}
// These setters keep nothing, but they must exist: Windows refuses to load a DLL when an import
// cannot be resolved.
void VESSEL::SetPMI(const VECTOR3 &) const {}
void VESSEL::SetCrossSections(const VECTOR3 &) const {}
void VESSEL::SetRotDrag(const VECTOR3 &) const {}
void VESSEL::SetCW(double, double, double, double) const {}
void VESSEL::SetCameraOffset(const VECTOR3 &) const {}
void VESSEL::SetTouchdownPoints(const TOUCHDOWNVTX *, DWORD) const {}
// The index is the place in the log: the first mesh gets 0, the second 1. The log holds 64 names,
// so later meshes would all get 63.
UINT VESSEL::AddMesh(const char *meshname, const VECTOR3 *) const
{
    stateOf(vessel).meshes.add(meshname);
    return static_cast<UINT>(stateOf(vessel).meshes.count - 1);
}
void VESSEL::SetMeshVisibilityMode(UINT, WORD) const {}
UINT VESSEL::CreateAnimation(double) const
{
    // The count before the increase is the index, so animations are numbered from 0.
    return static_cast<UINT>(stateOf(vessel).animations++);
}
ANIMATIONCOMPONENT_HANDLE VESSEL::AddAnimationComponent(UINT, double, double, MGROUP_TRANSFORM *,
                                                        ANIMATIONCOMPONENT_HANDLE) const
{
    // The count is raised first, so the first component gets 0x2001 and each later one a different
    // handle.
    return reinterpret_cast<ANIMATIONCOMPONENT_HANDLE>(
        static_cast<UINT_PTR>(0x2000 + ++stateOf(vessel).components));
}
// Counts calls only: neither the animation's number nor its state is looked at, so one animation
// set twice counts as two.
bool VESSEL::SetAnimation(UINT, double) const
{
    ++stateOf(vessel).animation_sets;
    return true;
}
// The direction flag is ignored and each attachment is counted as one to a child. The index before
// the increase matches the one GetAttachmentHandle accepts.
ATTACHMENTHANDLE VESSEL::CreateAttachment(bool, const VECTOR3 &, const VECTOR3 &, const VECTOR3 &,
                                          const char *, bool) const
{
    return attachmentHandle(stateOf(vessel).attachments++);
}
DWORD VESSEL::AttachmentCount(bool toparent) const
{
    // No attachment to a parent is ever reported, even if one was created.
    return toparent ? 0 : static_cast<DWORD>(stateOf(vessel).attachments);
}
// With three attachments the indices 0 to 2 give handles; 3 and above give null, as does any
// request for one to a parent.
ATTACHMENTHANDLE VESSEL::GetAttachmentHandle(bool toparent, DWORD i) const
{
    return !toparent && static_cast<int>(i) < stateOf(vessel).attachments
               ? attachmentHandle(static_cast<int>(i))
               : nullptr;
}
const char *VESSEL::GetAttachmentId(ATTACHMENTHANDLE) const
{
    return "";
}
// Answers the same for each handle, whatever CreateAttachment or SetAttachmentParams was given:
// the origin, with direction and rotation at right angles as unit vectors.
void VESSEL::GetAttachmentParams(ATTACHMENTHANDLE, VECTOR3 &pos, VECTOR3 &dir, VECTOR3 &rot) const
{
    pos = _V(0, 0, 0);
    dir = _V(0, 1, 0);
    rot = _V(0, 0, 1);
}
void VESSEL::SetAttachmentParams(ATTACHMENTHANDLE, const VECTOR3 &, const VECTOR3 &,
                                 const VECTOR3 &) const
{
}
// Agrees with AttachChild, which refuses each request, so nothing can be attached.
OBJHANDLE VESSEL::GetAttachmentStatus(ATTACHMENTHANDLE) const
{
    return nullptr;
}
bool VESSEL::AttachChild(OBJHANDLE, ATTACHMENTHANDLE, ATTACHMENTHANDLE) const
{
    return false;
}
bool VESSEL::DetachChild(ATTACHMENTHANDLE, double) const
{
    return false;
}
// Vessels sit at the origin without rotation. Global and local coordinates are therefore the same,
// and the two conversions below can copy their input.
void VESSEL::GetGlobalPos(VECTOR3 &pos) const
{
    pos = _V(0, 0, 0);
}
void VESSEL::GetRelativePos(OBJHANDLE, VECTOR3 &pos) const
{
    pos = _V(0, 0, 0);
}
void VESSEL::Global2Local(const VECTOR3 &glob, VECTOR3 &loc) const
{
    loc = glob;
}
void VESSEL::Local2Global(const VECTOR3 &loc, VECTOR3 &glob) const
{
    glob = loc;
}
// The vector is set even though the answer is false, so a caller that ignores the result reads
// zeros.
bool VESSEL::GetThrustVector(VECTOR3 &T) const
{
    T = _V(0, 0, 0);
    return false;
}
bool VESSEL::GetAirspeedVector(REFFRAME, VECTOR3 &v) const
{
    // Zero airspeed with a true result: a valid answer, unlike the one for thrust above.
    v = _V(0, 0, 0);
    return true;
}
PSTREAM_HANDLE VESSEL::AddParticleStream(PARTICLESTREAMSPEC *, const VECTOR3 &, const VECTOR3 &,
                                         double *) const
{
    // Handles start at 0x3001 and so differ from those of the first components and attachments.
    return reinterpret_cast<PSTREAM_HANDLE>(
        static_cast<UINT_PTR>(0x3000 + ++stateOf(vessel).streams));
}
// Each call makes a new emitter, so switching one light leaves the others alone. Position, range
// and colours are not kept.
LightEmitter *VESSEL::AddSpotLight(const VECTOR3 &, const VECTOR3 &, double, double, double, double,
                                   double, double, COLOUR4, COLOUR4, COLOUR4) const
{
    ++stateOf(vessel).spot_lights;
    return new LightEmitter();
}
void VESSEL::AddBeacon(BEACONLIGHTSPEC *)
{
    ++stateOf(vessel).beacons;
}
// The line itself is dropped. Only the count tells the test that the tower did not know it.
void VESSEL::ParseScenarioLineEx(char *, void *) const
{
    ++stateOf(vessel).unknown_lines;
}
// The object must be at least a VESSEL2 for this cast. The virtual call then reaches the tower's
// own key handler.
int VESSEL::SendBufferedKey(DWORD key, bool down, char *kstate)
{
    return static_cast<VESSEL2 *>(this)->clbkConsumeBufferedKey(key, down, kstate);
}

// Starts switched off, with null pointers for intensity, position and direction; only Activate
// changes the state here.
LightEmitter::LightEmitter()
    : ltype(LT_SPOT), visibility(VIS_EXTERNAL), hRef(nullptr), active(false), intens(nullptr),
      lintens(1), pos(nullptr), dir(nullptr)
{
}
void LightEmitter::Activate(bool act)
{
    active = act;
}

// The default callbacks: what a vessel class gets for the ones it does not override.
void VESSEL2::clbkSetClassCaps(FILEHANDLE) {}
// Writes no line, so a save holds just what the tower adds. The count shows whether an override
// still calls its default.
void VESSEL2::clbkSaveState(FILEHANDLE)
{
    ++simulator.base_save_calls;
}
// Reads nothing, so the scenario's position stays where it was.
void VESSEL2::clbkLoadStateEx(FILEHANDLE, void *) {}
void VESSEL2::clbkSetStateEx(const void *) {}
void VESSEL2::clbkPostCreation() {}
void VESSEL2::clbkFocusChanged(bool, OBJHANDLE, OBJHANDLE) {}
void VESSEL2::clbkPreStep(double, double, double) {}
void VESSEL2::clbkPostStep(double, double, double) {}
bool VESSEL2::clbkPlaybackEvent(double, double, const char *, const char *)
{
    return false;
}
void VESSEL2::clbkVisualCreated(VISHANDLE, int) {}
void VESSEL2::clbkVisualDestroyed(VISHANDLE, int) {}
void VESSEL2::clbkDrawHUD(int, const HUDPAINTSPEC *, HDC) {}
void VESSEL2::clbkRCSMode(int) {}
void VESSEL2::clbkADCtrlMode(DWORD) {}
void VESSEL2::clbkHUDMode(int) {}
void VESSEL2::clbkMFDMode(int, int) {}
void VESSEL2::clbkNavMode(int, bool) {}
void VESSEL2::clbkDockEvent(int, OBJHANDLE) {}
void VESSEL2::clbkAnimate(double) {}
// Zero from the two key callbacks means that the key was not taken.
int VESSEL2::clbkConsumeDirectKey(char *)
{
    return 0;
}
int VESSEL2::clbkConsumeBufferedKey(DWORD, bool, char *)
{
    return 0;
}
bool VESSEL2::clbkLoadGenericCockpit()
{
    return false;
}
bool VESSEL2::clbkLoadPanel(int)
{
    return false;
}
bool VESSEL2::clbkPanelMouseEvent(int, int, int, int)
{
    return false;
}
bool VESSEL2::clbkPanelRedrawEvent(int, int, SURFHANDLE)
{
    return false;
}
bool VESSEL2::clbkLoadVC(int)
{
    return false;
}
bool VESSEL2::clbkVCMouseEvent(int, int, VECTOR3 &)
{
    return false;
}
bool VESSEL2::clbkVCRedrawEvent(int, int, SURFHANDLE)
{
    return false;
}
// The extra pointer makes this and the redraw event below overloads with vtable slots of their
// own; they do not override the VESSEL2 forms.
bool VESSEL3::clbkPanelMouseEvent(int, int, int, int, void *)
{
    return false;
}
bool VESSEL3::clbkPanelRedrawEvent(int, int, SURFHANDLE, void *)
{
    return false;
}
int VESSEL3::clbkGeneric(int, int, void *)
{
    return 0;
}
bool VESSEL3::clbkLoadPanel2D(int, PANELHANDLE, DWORD, DWORD)
{
    return false;
}
// Draws nothing, so the text a test records comes from the tower alone. The count shows that its
// override called this default.
bool VESSEL3::clbkDrawHUD(int, const HUDPAINTSPEC *, oapi::Sketchpad *)
{
    ++simulator.base_hud_calls;
    return true;
}
void VESSEL3::clbkRenderHUD(int, const HUDPAINTSPEC *, SURFHANDLE) {}
// Both results are filled in, as the caller may read them without having set them.
void VESSEL3::clbkGetRadiationForce(const VECTOR3 &, VECTOR3 &F, VECTOR3 &pos)
{
    F = _V(0, 0, 0);
    pos = _V(0, 0, 0);
}

// The drawing surface's members that have no body in the header.
oapi::Sketchpad::Sketchpad(SURFHANDLE s) : surf(s) {}
oapi::Sketchpad::~Sketchpad() {}
// RecordingSketchpad overrides only Text, so boxed text ends here and is not recorded.
bool oapi::Sketchpad::TextBox(int, int, int, int, const char *, int)
{
    return false;
}
// Shapes leave no trace in the log either, so HUD checks can rest only on lines drawn with Text.
void oapi::Sketchpad::Rectangle(int, int, int, int) {}
void oapi::Sketchpad::PolyPolygon(const IVECTOR2 *, const int *, const int) {}
void oapi::Sketchpad::PolyPolyline(const IVECTOR2 *, const int *, const int) {}
