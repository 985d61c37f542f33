// The geometry routines the module writers use.
#pragma once

#include "geometry/points.h"
#include "geometry/round.h"
#include "geometry/vecmath.h"
