// Making a vessel of a class: its object (from the class's module or the host's own), its
// class caps and then the class file's own keys.
#ifndef STANDIN_CLASSES_VESSELFACTORY_H
#define STANDIN_CLASSES_VESSELFACTORY_H

#include <string>

namespace standin
{

class World;
class VesselRecord;

// Null with error set when the class has no (readable) class file. A class whose module
// cannot be loaded or makes no object gets a plain vessel, and the log says why.
VesselRecord *makeVessel(World &w, const std::string &name, const std::string &cls,
                         std::string &error);

// A landed vessel takes the orientation and height of its AROT and ALT, or else stands
// upright on its (pressed-in) touchdown points; then it is put in its place.
void settleVessel(World &w, VesselRecord &v);
// clbkPostCreation, once every vessel of the start exists.
void postCreate(VesselRecord &v);
// A new visual and clbkVisualCreated, for a vessel without one: when it comes into view.
// False when it already has one.
bool showVessel(VesselRecord &v);
// Its visual goes and clbkVisualDestroyed runs: the vessel left the view. False without one.
bool hideVessel(VesselRecord &v);
// After every vessel's post-creation: shown at once unless the world starts them out of view.
void showAtStart(const World &w, VesselRecord &v);

} // namespace standin

#endif
