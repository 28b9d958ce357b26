#pragma once
// The scene graph in one include: objects, components, transforms, the world, scenes and the
// runtime that drives the frame.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/scene/prefab.h"
