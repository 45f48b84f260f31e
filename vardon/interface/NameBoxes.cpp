#include "interface/NameBoxes.h"

#include "interface/WordReader.h"
#include "module/vardon.h"

#include <cstring>

namespace
{
// The host takes titles as plain char pointers.
char catch_target_title[] = "Enter Catch Target Name";
char attach_launcher_title[] = "Attach Launcher (Enter Name)";
// Characters the box shows at once.
constexpr int box_visible_chars = 50;
// Sent when the pilot confirms the box without a name: the catch picks its own target.
const char automatic_target[] = "AUTO";

void OpenNameBox(char *title, bool (*callback)(void *, sdk::BoxText, void *))
{
    oapiOpenInputBox(title, callback, nullptr, box_visible_chars, nullptr);
}
} // namespace

void OpenCatchTargetBox()
{
    OpenNameBox(catch_target_title, CatchTargetInput);
}

void OpenAttachLauncherBox()
{
    OpenNameBox(attach_launcher_title, AttachLauncherInput);
}

// The box does not know its tower: the name goes to whichever vessel has the focus now, as a
// buffered key that the tower's key handler recognises.
bool CatchTargetInput(void *, sdk::BoxText str, void *)
{
    char name[VARDON_TEXT_SIZE];
    // Blanks alone count as no name, the same as an empty box.
    if (ReadFirstWord(str, name, sizeof name) == 0)
        std::strcpy(name, automatic_target);
    OBJHANDLE focus = oapiGetFocusObject();
    VESSEL *vessel = focus ? oapiGetVesselInterface(focus) : nullptr;
    if (vessel)
        vessel->SendBufferedKey(TARGET_NAME_KEY, false, name);
    return true;
}
