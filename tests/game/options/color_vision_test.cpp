// The colour-vision palette. CIEDE2000 is checked against the published test pairs of Sharma,
// Wu and Dalal (2005); then the default scene's colours, read from the renderers, are seen
// through each simulated colour vision: the player's snake must stay at least 15 apart from
// every computer snake, and each orb size from the others, in the mode made for that vision.
#include "engine/render/mesh_renderer.h"
#include "engine/storage/stored_settings.h"
#include "game/hud_fixture.h"
#include "game/options/color_vision.h"
#include "game/options/color_vision_simulation.h"
#include "game/options/player_options.h"
#include "game/pickups/energy_module.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/skins/snake_outline_module.h"
#include "game/skins/snake_skin_3d_model_head_refs.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skins_list_so.h"
#include "game/snake/snake_body_part.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace vexlo::testing {
namespace {

TEST(Ciede2000, MatchesThePublishedTestPairs)
{
    struct Row
    {
        CieLab x, y;
        double expected;
    };
    // Rows 1, 7, 13, 15, 17, 20, 24, 28, 32, 34 and 37 of the published table: blue hues, the
    // neutral case, both sides of the mean-hue seam, large differences, dark and light colours.
    const Row rows[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(ColorVisionSimulation::Ciede2000(r.x, r.y), r.expected, 5e-5) << r.expected;
        EXPECT_NEAR(ColorVisionSimulation::Ciede2000(r.y, r.x), r.expected, 5e-5) << "swapped " << r.expected;
    }
}

TEST(ColorVisionSimulation, KeepsGreysAndLosesTheMissingAxis)
{
    // Greys look the same to every viewer; the pairs each viewer confuses come together.
    const vx::Color grey(0.5f, 0.5f, 0.5f);
    for (ColorVisionMode m :
         {ColorVisionMode::RedWeak, ColorVisionMode::GreenWeak, ColorVisionMode::BlueWeak})
        EXPECT_LT(ColorVisionSimulation::Difference(m, grey, ColorVisionSimulation::Simulate(m, grey)), 1.0);
    const vx::Color red(0.85f, 0.25f, 0.2f), green(0.45f, 0.55f, 0.2f);
    EXPECT_GT(ColorVisionSimulation::Difference(ColorVisionMode::Off, red, green), 30);
    EXPECT_LT(ColorVisionSimulation::Difference(ColorVisionMode::GreenWeak, red, green), 12);
    const vx::Color blue(0.2f, 0.45f, 0.9f), teal(0.2f, 0.6f, 0.6f);
    EXPECT_LT(ColorVisionSimulation::Difference(ColorVisionMode::BlueWeak, blue, teal),
              ColorVisionSimulation::Difference(ColorVisionMode::Off, blue, teal) / 2);
}

constexpr ColorVisionMode kWeakModes[] = {ColorVisionMode::RedWeak, ColorVisionMode::GreenWeak,
                                          ColorVisionMode::BlueWeak};

const char* SimulationName(ColorVisionMode m)
{
    switch (m) {
    case ColorVisionMode::RedWeak:
        return "protan";
    case ColorVisionMode::GreenWeak:
        return "deutan";
    case ColorVisionMode::BlueWeak:
        return "tritan";
    case ColorVisionMode::Off:
        break;
    }
    return "none";
}

TEST(ColorVisionPalette, CrownsStayGoldenAndSilverForEveryViewer)
{
    // The crowns on the heads and the leader arrow's crown image, in each mode for its viewer.
    const GameSceneValues v;
    const OffScreenIndicatorZarnik arrow;
    const std::pair<vx::Color, vx::Color> crowns[] = {{v.goldColor, v.silverColor},
                                                      {arrow.crownColorGold, arrow.crownColorSilver}};
    for (ColorVisionMode m :
         {ColorVisionMode::RedWeak, ColorVisionMode::GreenWeak, ColorVisionMode::BlueWeak})
        for (const auto& [gold, silver] : crowns)
            EXPECT_GE(ColorVisionSimulation::Difference(m, ColorVisionPalette::MapColor(m, gold),
                                                        ColorVisionPalette::MapColor(m, silver)),
                      ColorVisionPalette::kMinDifference)
                << ToString(m);
}

class ColorVisionScene : public HudScene
{
protected:
    void TearDown() override
    {
        PlayerOptionsStore::Reset();
        HudScene::TearDown();
    }

    static void Choose(ColorVisionMode mode)
    {
        PlayerOptions o = PlayerOptionsStore::Current();
        o.colorVision = mode;
        PlayerOptionsStore::Set(o);
    }

    /// The seeded default scene, a second in, with `mode` stored before it was built.
    void LoadDefault(ColorVisionMode mode)
    {
        Choose(mode);
        Load(GameSceneValues{});
        StepSeconds(1);
    }

    /// The colours the renderers wear: the player's snake, each computer snake, each orb size.
    struct ScenePalette
    {
        std::vector<vx::Color> player;
        std::vector<std::vector<vx::Color>> computers;
        std::vector<vx::Color> orbs[3];
    };

    static void AddOnce(std::vector<vx::Color>& to, const vx::MeshRenderer* r)
    {
        if (!r) return;
        const vx::Color c = r->drawnMaterial().color;
        const auto same = [&](const vx::Color& o) { return o.r == c.r && o.g == c.g && o.b == c.b; };
        if (std::none_of(to.begin(), to.end(), same)) to.push_back(c);
    }

    static std::vector<vx::Color> SnakeColors(const SnakeRefsCore& snake)
    {
        std::vector<vx::Color> out;
        if (snake.snakeSkin_3DModelHeadRefs) AddOnce(out, snake.snakeSkin_3DModelHeadRefs->headMeshRenderer);
        const auto& parts = snake.snakeModule->snakeBodyParts;
        for (size_t i = 1; i < parts.size(); ++i)
            if (parts[i]) AddOnce(out, parts[i]->bodyMeshRenderer);
        return out;
    }

    ScenePalette Read()
    {
        ScenePalette p;
        for (SnakeRefsCore* snake : refs().snakesList) {
            if (!snake || snake->IsMenuSnake() || !snake->snakeModule) continue;
            if (snake->IsLocalPlayer())
                p.player = SnakeColors(*snake);
            else
                p.computers.push_back(SnakeColors(*snake));
        }
        std::vector<EnergyModule*> orbs;
        runtime->world().FindObjectsOfType(orbs);
        for (EnergyModule* orb : orbs)
            AddOnce(p.orbs[ColorVisionPalette::OrbSizeOf(orb->energyLevel)],
                    orb->GetComponentInChildren<vx::MeshRenderer>());
        return p;
    }

    /// The closest two colours of `a` and `b` as a viewer of `seen`'s kind tells them apart.
    static double Closest(ColorVisionMode seen, const std::vector<vx::Color>& a,
                          const std::vector<vx::Color>& b)
    {
        double d = 1e9;
        for (const vx::Color& x : a)
            for (const vx::Color& y : b)
                d = std::min(d, ColorVisionSimulation::Difference(seen, x, y));
        return d;
    }

    struct Smallest
    {
        double playerToComputer = 1e9, orbLevels = 1e9;
    };

    static Smallest Measure(ColorVisionMode seen, const ScenePalette& p)
    {
        Smallest s;
        for (const auto& computer : p.computers)
            s.playerToComputer = std::min(s.playerToComputer, Closest(seen, p.player, computer));
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                s.orbLevels = std::min(s.orbLevels, Closest(seen, p.orbs[i], p.orbs[j]));
        return s;
    }

    void ExpectComplete(const ScenePalette& p)
    {
        ASSERT_FALSE(p.player.empty());
        ASSERT_EQ(p.computers.size(), size_t(GameSceneValues{}.computerSnakeCount));
        for (const auto& orbs : p.orbs)
            ASSERT_FALSE(orbs.empty()) << "an orb size is missing from the scene";
    }
};

// Computer snakes share colours with one another by design (two may wear one skin): only the
// player against each of them counts, and orb sizes against one another.
TEST_F(ColorVisionScene, EachModeKeepsThePlayerAndTheOrbLevelsApartForItsViewer)
{
    LoadDefault(ColorVisionMode::Off);
    const ScenePalette designed = Read();
    ExpectComplete(designed);
    Smallest before[3];
    for (int k = 0; k < 3; ++k)
        before[k] = Measure(kWeakModes[k], designed);
    runtime.reset();
    ResetStaticGameState();

    for (int k = 0; k < 3; ++k) {
        const ColorVisionMode mode = kWeakModes[k];
        LoadDefault(mode);
        const ScenePalette palette = Read();
        ExpectComplete(palette);
        const Smallest after = Measure(mode, palette);
        std::printf(
            "[palette] %s: player to computer snakes %.1f before, %.1f after; orb levels %.1f before, "
            "%.1f after\n",
            SimulationName(mode), before[k].playerToComputer, after.playerToComputer, before[k].orbLevels,
            after.orbLevels);
        EXPECT_GE(after.playerToComputer, ColorVisionPalette::kMinDifference) << ToString(mode);
        EXPECT_GE(after.orbLevels, ColorVisionPalette::kMinDifference) << ToString(mode);
        EXPECT_TRUE(player().snakeSkin_3DModelHeadRefs->headMeshRenderer->outline) << ToString(mode);
        runtime.reset();
        ResetStaticGameState();
    }
}

TEST_F(ColorVisionScene, AChangeShowsAtOnceAndOffRestoresTheDesign)
{
    LoadDefault(ColorVisionMode::Off);
    const ScenePalette designed = Read();
    std::vector<vx::Color> skinColors;
    for (const SnakeSkinSO& skin : refs().snakeSkinsListSO->list)
        for (const vx::MaterialPtr& m : skin.bodyMaterials)
            skinColors.push_back(m->color);

    // The settings screen's choice, mid-game: no frame passes before the check.
    Choose(ColorVisionMode::GreenWeak);
    const Smallest now = Measure(ColorVisionMode::GreenWeak, Read());
    EXPECT_GE(now.playerToComputer, ColorVisionPalette::kMinDifference);
    EXPECT_GE(now.orbLevels, ColorVisionPalette::kMinDifference);

    // The player's skin without a rim of its own still gets one while a mode is on.
    SnakeOutlineModule& outline = *player().snakeOutlineModule;
    outline.enableOutline = false;
    outline.UpdateOutline();
    EXPECT_TRUE(player().snakeSkin_3DModelHeadRefs->headMeshRenderer->outline);

    Choose(ColorVisionMode::Off);
    EXPECT_FALSE(player().snakeSkin_3DModelHeadRefs->headMeshRenderer->outline);
    size_t i = 0;
    for (const SnakeSkinSO& skin : refs().snakeSkinsListSO->list)
        for (const vx::MaterialPtr& m : skin.bodyMaterials) {
            const vx::Color& was = skinColors[i++];
            EXPECT_TRUE(m->color.r == was.r && m->color.g == was.g && m->color.b == was.b) << skin.skinID;
        }
    const ScenePalette back = Read();
    EXPECT_EQ(back.player.size(), designed.player.size());
    for (int s = 0; s < 3; ++s) {
        ASSERT_EQ(back.orbs[s].size(), designed.orbs[s].size());
        for (size_t j = 0; j < back.orbs[s].size(); ++j)
            EXPECT_EQ(back.orbs[s][j].g, designed.orbs[s][j].g);
    }
}

} // namespace
} // namespace vexlo::testing
