#pragma once
// VariantsBuilder: the cohort variant tests, their early and late dispatchers and the
// returning-player migrations, each instance registered in the registry under its name.

namespace vx {
class World;
}

namespace vexlo {

class ManagersRefs;

class VariantsBuilder
{
public:
    /// The early dispatcher: built before anything else of the scene so it starts first; its
    /// registry is filled in by Build.
    static void BuildEarlyManager(vx::World& world);
    /// Every test instance and migration, registered in `refs` (built before the game manager).
    static void Build(vx::World& world, ManagersRefs& refs);
    /// The late dispatcher: built after everything else so it starts last.
    static void BuildLateManager(vx::World& world, ManagersRefs& refs);
};

} // namespace vexlo
