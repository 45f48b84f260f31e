/*
 * Hands a module's text-entry request to the current world's input box; without a world it is
 * dropped.
 */
#include "OrbiterAPI.h"

#include "core/Access.h"

void oapiOpenInputBox(char *title, bool (*Clbk)(void *, char *, void *), char *buf, int vislen,
                      void *usrdata)
{
    if (standin::World *w = standin::currentWorld())
        w->ui.box.open(title, Clbk, buf, vislen, usrdata);
}
