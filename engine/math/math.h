#pragma once
// The engine's maths in one include: scalars, vectors, rotations, matrices, colours, rectangles
// and the game's random generator. Left-handed, y-up world (forward = +z), angles in degrees.

#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
