// The driver's hands on the input box: read it, type and confirm, or dismiss.
#include "standin/Controls.h"

#include "presentation/Lookup.h"

namespace standin
{

InputBoxInfo inputBox(const Sim &sim)
{
    const World *w = worldOf(sim);
    return w ? w->ui.box.info() : InputBoxInfo();
}

bool confirmInputBox(Sim &sim, const std::string &text)
{
    World *w = worldOf(sim);
    return w && w->ui.box.confirm(text);
}

bool dismissInputBox(Sim &sim)
{
    World *w = worldOf(sim);
    return w && w->ui.box.dismiss();
}

} // namespace standin
