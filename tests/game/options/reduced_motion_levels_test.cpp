// Reduced motion in the levels mode: the next arena appears without the shake of its scale.
#include "game/levels/levels_scene_fixture.h"

#include "engine/tween/tween.h"
#include "game/levels/arcade_ground_manager.h"
#include "game/levels/arcade_unlock_level_moduel.h"
#include "game/levels/ground_3d_refs.h"
#include "game/options/player_options.h"

namespace vexlo::testing {
namespace {

// Runs the levels mode twice, with the option off and then on, collects the level's whole energy
// target and looks for a tween on the next arena's ground a few frames into the unlock.
class ReducedMotionLevels : public LevelsScene
{
};

TEST_F(ReducedMotionLevels, TheNextArenaAppearsWithoutItsShake)
{
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "as designed");
        OpenLevels(0);
        PlayerOptions o;
        o.reducedMotion = reduced;
        // The option is stored before play is pressed, so it already holds when the arena appears.
        PlayerOptionsStore::Set(o);
        PressPlay();
        Step();
        ArcadeLevelsLevelingModule& leveling = *refs().arcadeLevelsLevelingModule;
        leveling.CollectEnergy(leveling.GetSelectedLevelTargetPoints());
        ASSERT_TRUE(refs().arcadeUnlockLevelModuel->IsRunning());
        Step(3);
        vx::Transform* ground = refs().arcadeGroundManager->GetNextGround3DRefs()->groundTransform;
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(vx::Tweens::IsTweening(ground), !reduced);
        // The loop loads a scene per pass, so the runtime and then the static state are cleared by
        // hand.
        runtime.reset();
        ResetStaticGameState();
    }
}

} // namespace
} // namespace vexlo::testing
