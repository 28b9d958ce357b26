#pragma once
// The game scene with the levels mode switched on at start-up, and an advert service that
// answers at once, offers no videos and never paces interstitials by itself.

#include "engine/scene/world.h"
#include "engine/sdk/sdk.h"
#include "game/hud_fixture.h"
#include "game/levels/arcade_levels_leveling_module.h"
#include "game/levels/three_min_levels_manager.h"
#include "game/scenes/levels_builder.h"

namespace vexlo::testing {

class LevelsScene : public HudScene
{
protected:
    void SetUp() override
    {
        HudScene::SetUp();
        vx::Sdk::Reset();
        vx::SdkConfig c;
        c.instantAds = true;
        c.rewardedAvailable = false;
        c.interstitialPacing.enabled = false;
        vx::Sdk::Configure(c);
    }
    void TearDown() override
    {
        HudScene::TearDown();
        vx::Sdk::Reset();
    }
    /// The scene in the menu, with `computers` computer snakes and the levels mode on.
    void OpenLevels(int computers = 0)
    {
        LoadWaiting(computers);
        LevelsBuilder::SwitchOnLevelsMode(vx::CurrentWorld(), refs());
        Step(2);
    }
    ThreeMinLevelsManager& levels() { return *refs().threeMinLevelsManager; }
    ArcadeLevelsLevelingModule& leveling() { return *refs().arcadeLevelsLevelingModule; }
};

} // namespace vexlo::testing
