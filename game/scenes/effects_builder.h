#pragma once
// EffectsBuilder: the visual effects' pieces of the game scene: the tween recipes, the named
// particle bursts with their pools, and each snake's pulse, death effect and mouth trigger.

namespace vx {
class World;
}

namespace vexlo {

class ManagersRefs;
class SnakeRefsCore;
struct GameSceneValues;

class EffectsBuilder
{
public:
    /// Builds the recipes and the particle bursts, registers them in `refs` and fills the pools
    /// of pooled bursts, so bursts in play allocate nothing.
    static void Build(vx::World& world, ManagersRefs& refs);
    /// Gives a snake its eating pulse, its death effect and the trigger that opens its mouth
    /// (the head template brings the jaws).
    static void AddSnakeEffects(vx::World& world, SnakeRefsCore& snake, const GameSceneValues& values);
};

} // namespace vexlo
