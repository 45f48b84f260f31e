// Placeholders until the frame, definition and mechanisms are written.
#include "module/vardon.h"

// Gives the tower's constructor, destructor, callbacks and steps empty bodies, so calls to them
// link and do nothing. The constructor only passes its arguments to VESSEL3 and sets no field. A
// program may hold one definition of each member, so a body here cannot be linked beside a fuller
// one.
vardon::vardon(OBJHANDLE hVessel, int flightmodel) : VESSEL3(hVessel, flightmodel) {}
vardon::~vardon() {}
void vardon::clbkSetClassCaps(FILEHANDLE) {}
void vardon::clbkPostCreation() {}
void vardon::clbkPreStep(double, double, double) {}
void vardon::clbkVisualCreated(VISHANDLE, int) {}
void vardon::SetDefaults() {}
void vardon::DefineAnimations() {}
void vardon::DefinePhysics() {}
void vardon::DefineVentStreams() {}
void vardon::DefinePlumeStreams() {}
void vardon::DefineFloodlights() {}
void vardon::DefineAttachments() {}
void vardon::DefineBeacons() {}
void vardon::RunQdaMachine(double) {}
void vardon::RunClawMachine(double) {}
void vardon::RunSlewMachine(double) {}
void vardon::RunCarriageMachine() {}
void vardon::RunArmsMachine(double) {}
void vardon::SolveClawLinkage() {}
void vardon::SolveQdaDriveCylinder() {}
void vardon::ComputeRestGeometry() {}
void vardon::RefreshAnimations() {}
