#pragma once
// GroundSkinsBuilder: the game scene's ground and orb looks — the water, one ground skin object
// per ground of data/grounds.json on the arena's ground, the ground skins module, the orb look
// manager, and (after the game manager, so it starts after it) the ground skins manager.

#include <cstdint>

namespace vx {
class GameObject;
class World;
} // namespace vx

namespace vexlo {

class ManagersRefs;
struct GameSceneValues;

class GroundSkinsBuilder
{
public:
    /// Adds the module and the orb look manager to `holder`, builds the water and the skins
    /// (their shared ground is `arenaGround`) and registers them; the default skin is selected
    /// (shown when the manager starts). `lookSeed` seeds the rotation's draws.
    static void BuildModule(vx::World& world, ManagersRefs& refs, vx::GameObject& holder,
                            vx::GameObject& arenaGround, const GameSceneValues& values, uint32_t lookSeed);
    /// The "GroundSkinsManager" object with its default skin, and the newer grounds handed to
    /// the "RemoveNewGrounds" test. Call after the game manager and the variant tests exist.
    static void BuildManager(vx::World& world, ManagersRefs& refs);
};

} // namespace vexlo
