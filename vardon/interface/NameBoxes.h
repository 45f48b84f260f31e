// The two name-entry boxes the keys open; the host calls their callbacks when the pilot
// confirms them.
#ifndef VARDON_INTERFACE_NAMEBOXES_H
#define VARDON_INTERFACE_NAMEBOXES_H

void OpenCatchTargetBox();
void OpenAttachLauncherBox();

#endif
