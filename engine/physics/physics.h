#pragma once
// Physics: what the rest of the code includes. Sphere, capsule and box colliders (triggers or
// solid), rigid bodies (kinematic moves, velocity), layers and the layer collision matrix,
// contact callbacks delivered after each physics step (contacts.h has the delivery table),
// overlap and ray queries into caller buffers (queries.h), automatic or manual transform sync.
// The world behind it is physics_world.h; the grid broadphase and narrow phase sit beside it.

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
