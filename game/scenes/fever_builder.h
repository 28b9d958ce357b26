#pragma once
// FeverBuilder: fever mode's pieces of the game scene: the gauge and its effects, the glow beam
// and the gauge ring on the player's head. They exist only once a fever cohort switched the
// feature on, so the default game's scene is exactly what it was without them.

namespace vx {
class GameObject;
class World;
} // namespace vx

namespace vexlo {

class ManagersRefs;

class FeverBuilder
{
public:
    /// Builds the fever pieces into the running scene (once; later calls do nothing) and gives
    /// the gauge the cohort's rates from the variant switches. Needs the local player's head.
    static void SwitchOnFeverMode(vx::World& world, ManagersRefs& refs);
    /// Adds to `gameManagerObject` the step that, at the first frame (every start-up and cohort
    /// test done, every head built), switches fever mode on when a cohort asked for it.
    static void AddCohortStep(vx::GameObject& gameManagerObject, ManagersRefs& refs);
};

} // namespace vexlo
