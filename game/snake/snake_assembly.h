#pragma once
// The snake assembly shared by the player and the computer snakes: a root tagged "Player" with
// its component registry, data, movement, growth, steering, contact and death modules and the
// AI brain, all wired to one another. Scenes, tests and benchmarks build snakes through it.

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/snake/snake_arena_parts.h"
#include "game/snake/snake_controller.h"

#include <string>

namespace vx {
struct Prefab;
class World;
} // namespace vx

namespace vexlo {

class SnakeRefsCore;
class SnakeSizeListSO;

struct SnakeAssembly
{
    std::string name;
    bool localPlayer = false;
    const vx::Prefab* headTemplate = nullptr;
    const vx::Prefab* bodyTemplate = nullptr;
    const SnakeSizeListSO* sizes = nullptr;
    vx::Vector3 position;
    float heading = 0; // degrees about y, 0 along +z
    vx::Color color = vx::Color::white();
    int beginSize = 6;
    float minDistanceToHead = 0.25f;
    MovementTypeEnum movementType = MovementTypeEnum::AI;
    ArenaSnakeDesign arena;
};

/// Builds one snake root (object "Snake <name>") and returns its registry. The head and the
/// starting body are created later, when the snake starts.
SnakeRefsCore& AssembleSnake(vx::World& world, const SnakeAssembly& assembly);

} // namespace vexlo
