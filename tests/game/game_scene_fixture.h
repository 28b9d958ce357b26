#pragma once
// A runtime with the real game scene built into it, stepped at a fixed frame time.

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "game/core/managers_refs.h"
#include "game/gui/main_menu_gui_vexlo.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/scenes/game_scenes.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

#include <gtest/gtest.h>

#include <memory>

namespace vexlo::testing {

class GameScene : public ::testing::Test {
protected:
    void TearDown() override
    {
        runtime.reset();
        ResetStaticGameState();
        vx::Input::Reset();
    }

    /// Builds the game scene with these values (fewer snakes keep most tests small).
    void Load(const GameSceneValues& v)
    {
        vx::Input::Reset();
        vx::Screen::SetSize(1080, 1920);
        vx::Random::InitState(7);
        runtime = std::make_unique<vx::Runtime>();
        std::string error;
        ASSERT_TRUE(LoadGameSceneForTest(*runtime, v, error)) << error;
    }
    /// No automatic start and `computers` computer snakes.
    void LoadWaiting(int computers = 0)
    {
        GameSceneValues v;
        v.testAutoStartGame = false;
        v.computerSnakeCount = computers;
        Load(v);
    }

    /// What the main menu's play button does: the menu goes, the game starts.
    void PressPlay()
    {
        if (OMGuiVexloMainMenu::instance) OMGuiVexloMainMenu::instance->HideGUI();
        ASSERT_NE(MainMenuGUIVexlo::instance, nullptr);
        MainMenuGUIVexlo::instance->StartButtonActions();
    }

    void Step(int frames = 1, double dt = 1.0 / 60.0) { runtime->RunFrames(frames, dt); }
    void StepSeconds(double seconds, double dt = 1.0 / 60.0) { Step(int(seconds / dt + 0.5), dt); }

    ManagersRefs& refs() { return *ManagersRefs::instance; }
    SnakeRefsCore& player() { return *refs().localPlayer; }
    SnakeModule& playerModule() { return *player().snakeModule; }
    vx::Transform& playerHead() { return *playerModule().GetHead(); }

    /// Heading of a transform in degrees about y, 0 along +z.
    static float Heading(const vx::Transform& t)
    {
        const vx::Vector3 f = t.forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }
    /// Smallest and largest gap a body part closes in one chase step: the gap to the entry ahead
    /// once that entry has moved, i.e. the gap after the frame plus one frame of the ahead
    /// entry's travel at `speed` (every entry travels at the head's speed once settled).
    static std::pair<float, float> ChasedGapRange(const SnakeModule& m, float speed)
    {
        auto [lo, hi] = GapRange(m);
        const float travel = speed * vx::Time::smoothDeltaTime();
        return {lo + travel, hi + travel};
    }
    /// Smallest and largest gap between neighbouring body entries on the ground plane.
    static std::pair<float, float> GapRange(const SnakeModule& m)
    {
        float lo = 1e9f, hi = 0;
        for (size_t i = 1; i < m.bodyParts.size(); ++i) {
            vx::Vector3 d = m.bodyParts[i - 1]->position() - m.bodyParts[i]->position();
            d.y = 0;
            lo = std::fmin(lo, d.magnitude());
            hi = std::fmax(hi, d.magnitude());
        }
        return {lo, hi};
    }

    vx::LogCapture log;
    std::unique_ptr<vx::Runtime> runtime;
};

} // namespace vexlo::testing
