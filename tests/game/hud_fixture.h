#pragma once
// The game scene with its screens and score kit, saving into a fresh directory per test.

#include "engine/storage/save_game.h"
#include "engine/storage/storage.h"
#include "engine/ui/draw_list.h"
#include "game/game_scene_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vexlo::testing {

class HudScene : public GameScene
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-hud-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        vx::Storage::SetDirectory(dir);
    }
    void TearDown() override
    {
        GameScene::TearDown();
        vx::Storage::SetDirectory("");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    /// True when some drawn text of the UI is exactly `text`.
    static bool TextShown(const std::string& text)
    {
        std::vector<vx::VisibleText> texts;
        vx::UI::CollectVisibleTexts(texts);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const vx::VisibleText& t) { return t.text == text; });
    }

    std::string dir;
};

} // namespace vexlo::testing
