// The vessel classes of the stand-in simulator.
#ifndef VESSELAPI_H
#define VESSELAPI_H

#include "OrbiterAPI.h"

namespace oapi
{
// A forward declaration is enough because clbkDrawHUD takes only a pointer; code that draws needs
// the full class from DrawAPI.h.
class Sketchpad;
}

// The module's view of one vessel of the host. No virtual functions: the host
// reaches the callbacks through VESSEL2, whose constructor marks the object.
class OAPIFUNC VESSEL
{
public:
    VESSEL(OBJHANDLE hVessel, int fmodel = 1);

    // Physical definition
    void SetEmptyMass(double m) const;
    // Only the z axis has separate values for its two directions; x and y take one each.
    void SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const;
    void SetSize(double size) const;
    void SetCrossSections(const VECTOR3 &cs) const;
    void SetPMI(const VECTOR3 &pmi) const;
    void SetRotDrag(const VECTOR3 &rd) const;
    void SetCameraOffset(const VECTOR3 &co) const;
    // The array's length travels apart from its pointer, so ntdvtx must not exceed the entries at
    // tdvtx.
    void SetTouchdownPoints(const TOUCHDOWNVTX *tdvtx, DWORD ntdvtx) const;

    // Meshes and animations
    UINT AddMesh(const char *meshname, const VECTOR3 *ofs = 0) const;
    void SetMeshVisibilityMode(UINT idx, WORD mode) const;
    // Returns the index that AddAnimationComponent and SetAnimation take as anim, so this call
    // comes first.
    UINT CreateAnimation(double initial_state) const;
    // The returned handle can be the parent of a later component, so a chain is built from the
    // parent down.
    ANIMATIONCOMPONENT_HANDLE AddAnimationComponent(UINT anim, double state0, double state1,
                                                    MGROUP_TRANSFORM *trans,
                                                    ANIMATIONCOMPONENT_HANDLE parent = NULL) const;
    bool SetAnimation(UINT anim, double state) const;

    // Effects
    PSTREAM_HANDLE AddParticleStream(PARTICLESTREAMSPEC *pss, const VECTOR3 &pos,
                                     const VECTOR3 &dir, double *lvl) const;
    LightEmitter *AddSpotLight(const VECTOR3 &pos, const VECTOR3 &dir, double range, double att0,
                               double att1, double att2, double umbra, double penumbra,
                               COLOUR4 diffuse, COLOUR4 specular, COLOUR4 ambient) const;
    void AddBeacon(BEACONLIGHTSPEC *bs);

    // Attachments
    ATTACHMENTHANDLE CreateAttachment(bool toparent, const VECTOR3 &pos, const VECTOR3 &dir,
                                      const VECTOR3 &rot, const char *id, bool loose = false) const;
    // i counts within the list that toparent selects, so it must be below AttachmentCount() for
    // the same toparent.
    ATTACHMENTHANDLE GetAttachmentHandle(bool toparent, DWORD i) const;
    DWORD AttachmentCount(bool toparent) const;
    const char *GetAttachmentId(ATTACHMENTHANDLE attachment) const;
    OBJHANDLE GetAttachmentStatus(ATTACHMENTHANDLE attachment) const;
    void GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3 &pos, VECTOR3 &dir,
                             VECTOR3 &rot) const;
    void SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3 &pos, const VECTOR3 &dir,
                             const VECTOR3 &rot) const;
    // Called on the parent: attachment is a point of this vessel, child_attachment one of the
    // child's. DetachChild later takes the parent's point.
    bool AttachChild(OBJHANDLE child, ATTACHMENTHANDLE attachment,
                     ATTACHMENTHANDLE child_attachment) const;
    bool DetachChild(ATTACHMENTHANDLE attachment, double vel = 0.0) const;

    // State
    // Inline: modules ask for it in nearly every call about their vessel.
    const OBJHANDLE GetHandle() const { return hVessel; }
    char *GetName() const;
    double GetMass() const;
    bool GetThrustVector(VECTOR3 &T) const;
    void GetGlobalPos(VECTOR3 &pos) const;
    void GetRelativePos(OBJHANDLE hRef, VECTOR3 &pos) const;
    bool GetAirspeedVector(REFFRAME frame, VECTOR3 &v) const;
    void Local2Global(const VECTOR3 &local, VECTOR3 &global) const;
    void Global2Local(const VECTOR3 &global, VECTOR3 &local) const;
    const OBJHANDLE GetGravityRef() const;

    // Scenario and keys
    void ParseScenarioLineEx(char *line, void *status) const;
    // What kstate points to depends on the key. The fuzz targets send null, a 256-byte keyboard
    // state or, with TARGET_NAME_KEY, a text of just its own length and terminator, so a handler
    // must not assume 256 readable bytes.
    int SendBufferedKey(DWORD key, bool down = true, char *kstate = 0);

    // 0 for a plain VESSEL, 1 for VESSEL2, 2 for VESSEL3.
    int Version() const { return version; }

protected:
    short flightmodel;
    // Protected so that derived constructors can set it. VESSEL has no virtual functions, so
    // dynamic_cast cannot go down from a VESSEL pointer; this number has to tell which class the
    // object is.
    short version;

private:
    // Private, so derived classes read it through GetHandle(). The setters above can be const
    // because they leave this object's own fields alone.
    OBJHANDLE hVessel;
};

// Adds the first virtual functions, so the VESSEL part may sit at another address than the whole
// object: convert between the two with static_cast, never by way of void *. Host and module must
// agree on the order of the virtuals, so a change to the list means rebuilding both.
class OAPIFUNC VESSEL2 : public VESSEL
{
public:
    VESSEL2(OBJHANDLE hVessel, int fmodel = 1);
    virtual void clbkSetClassCaps(FILEHANDLE cfg);
    virtual void clbkSaveState(FILEHANDLE scn);
    // status is opaque to the module and has the type that ParseScenarioLineEx takes, so it can be
    // handed on with a line.
    virtual void clbkLoadStateEx(FILEHANDLE scn, void *status);
    virtual void clbkPostCreation();
    virtual void clbkPreStep(double simt, double simdt, double mjd);
    virtual void clbkPostStep(double simt, double simdt, double mjd);
    virtual void clbkVisualCreated(VISHANDLE vis, int refcount);
    virtual void clbkVisualDestroyed(VISHANDLE vis, int refcount);
    virtual int clbkConsumeBufferedKey(DWORD key, bool down, char *kstate);
};

// clbkDrawHUD exists from here on, so a pointer may be cast to this class only when Version() is
// at least 2.
class OAPIFUNC VESSEL3 : public VESSEL2
{
public:
    VESSEL3(OBJHANDLE hVessel, int fmodel = 1);
    virtual bool clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp);
};

#endif
