// The one header a vessel module includes.
#ifndef ORBITERSDK_H
#define ORBITERSDK_H

#include "DrawAPI.h"
#include "OrbiterAPI.h"
#include "VesselAPI.h"

#endif
