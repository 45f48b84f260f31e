// Callback of the "Attach Launcher (Enter Name)" box: puts the named vessel on the mount of the
// tower that has the focus. The hold-down stage notices the new launcher by itself.
#include "interface/WordReader.h"
#include "module/vardon.h"
#include "operations/PrefixMatch.h"

namespace
{
// A launcher stands on the mount by a point to a parent whose ID begins so.
const char *const launch_point_prefix = "LP";
// The mount is the tower's first point for children.
constexpr sdk::Count mount_index = 0;
} // namespace

bool AttachLauncherInput(void *, sdk::BoxText str, void *)
{
    char name[VARDON_TEXT_SIZE];
    if (ReadFirstWord(str, name, sizeof name) == 0)
        return false;
    OBJHANDLE launcher_handle = oapiGetObjectByName(name);
    const VESSEL *launcher = launcher_handle ? oapiGetVesselInterface(launcher_handle) : nullptr;
    if (!launcher)
        return false;

    OBJHANDLE focus = oapiGetFocusObject();
    const VESSEL *tower = focus ? oapiGetVesselInterface(focus) : nullptr;
    if (!tower)
        return false;
    ATTACHMENTHANDLE mount = tower->GetAttachmentHandle(false, mount_index);
    if (!mount || tower->GetAttachmentStatus(mount))
        return false;

    const sdk::Count count = launcher->AttachmentCount(true);
    for (sdk::Count i = 0; i < count; ++i) {
        ATTACHMENTHANDLE point = launcher->GetAttachmentHandle(true, i);
        if (!point || !StartsWithNoCase(launcher->GetAttachmentId(point), launch_point_prefix))
            continue;
        // A launch point already taken ends the search: later ones are not tried.
        if (launcher->GetAttachmentStatus(point))
            return false;
        if (tower->AttachChild(launcher_handle, mount, point))
            return true;
    }
    return false;
}
