// The builders of the tower's parts; each fills the groups of one assembly.
#ifndef MESHGEN_TOWER_PARTS_H
#define MESHGEN_TOWER_PARTS_H

#include "../mesh/Mesh.h"

namespace towermesh
{

void BuildLattice(Mesh &m);       // legs, girts, braces, roof, beacons, platforms, footing
void BuildSite(Mesh &m);          // pad, flame trench, launch mount, floodlights
void BuildCatchAssembly(Mesh &m); // rails, cable head, cable, carriage, catch arms
void BuildQda(Mesh &m);           // hinge, boom, head, hood and umbilical plate
void BuildClawLinkage(Mesh &m);   // claw and both pairs of links
void BuildDriveCylinder(Mesh &m); // QDA drive cylinder, its rod and its mount
void BuildQdaMate(Mesh &m);       // housing, carrier, plate, hoses, lid on the mount

} // namespace towermesh

#endif
