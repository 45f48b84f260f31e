// The builders of the tower's parts; each fills the groups of one assembly.
#ifndef MESHGEN_TOWER_PARTS_H
#define MESHGEN_TOWER_PARTS_H

#include "../mesh/Mesh.h"

namespace towermesh
{

void buildLattice(Mesh &m);       // legs, girts, braces, roof, beacons, platforms, footing
void buildSite(Mesh &m);          // pad, flame trench, launch mount, floodlights
void buildCatchAssembly(Mesh &m); // rails, cable head, cable, carriage, catch arms
void buildQda(Mesh &m);           // hinge, boom, head, hood and umbilical plate
void buildClawLinkage(Mesh &m);   // claw and both pairs of links
void buildDriveCylinder(Mesh &m); // QDA drive cylinder, its rod and its mount
void buildQdaMate(Mesh &m);       // housing, carrier, plate, hoses, lid on the mount

} // namespace towermesh

#endif
