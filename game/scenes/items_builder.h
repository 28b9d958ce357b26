#pragma once
// ItemsBuilder: the power-up items' pieces of the game scene: the speed, fast-turn and magnet
// item templates, their spawners and their off-screen arrows.

namespace vx {
class GameObject;
class World;
struct Prefab;
} // namespace vx

namespace vexlo {

class ManagersRefs;
struct GameSceneValues;

namespace ItemsBuilder {

/// The three item templates (they live for the whole process: pools are keyed by address).
const vx::Prefab& SpeedItemTemplate();
const vx::Prefab& FastTurnItemTemplate();
const vx::Prefab& MagnetItemTemplate();

/// Builds the spawn manager with one spawner per item type and the three arrows, gives every
/// snake of the roster its items module, and registers them in the registry.
void Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& v);

/// Adds the step that, in the first frame, builds the items' pieces and starts the spawners when
/// the items cohort (or the player's setting) switched items on at start-up. A game without
/// items gets none of these objects, so it plays and dumps exactly as before.
void AddCohortStep(vx::GameObject& gameManagerObject, ManagersRefs& refs, const GameSceneValues& v);

} // namespace ItemsBuilder

} // namespace vexlo
