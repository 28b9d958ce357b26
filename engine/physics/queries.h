#pragma once
// The query types and entry points are declared with the Physics facade; this header is kept
// for the files that name it.
#include "engine/physics/physics.h"
