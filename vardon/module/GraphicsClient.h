// Whether an external graphics client runs the simulator's visuals. The search is shared by all
// towers in the process.
#ifndef VARDON_MODULE_GRAPHICSCLIENT_H
#define VARDON_MODULE_GRAPHICSCLIENT_H

// Looks for a loaded client (unless one was found before) and resolves its entry points; true
// when a usable client is present. Logs a notice on every search that finds none.
bool DetectGraphicsClient();

// What the last detection found; never searches.
bool GraphicsClientPresent();

#endif
