// Ground and orb looks in the real game scene: a ground change restyles every orb, in play and
// in the pool; the rotation as players start games (fresh install, returning player, the
// every-game cohort, the newer grounds' cohort); the ten-draw limit; the size rule of the
// groups; a skin without a group; and the data files' error messages.
#include "game/hud_fixture.h"

#include "engine/pool/pool.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/sdk/sdk.h"
#include "engine/storage/data_path.h"
#include "engine/storage/save_game.h"
#include "game/core/instantiation_manager.h"
#include "game/core/playfield_bounds.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_skin_manager.h"
#include "game/pickups/energy_skin_module.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/ground_skin.h"
#include "game/pickups/ground_skins_file.h"
#include "game/pickups/ground_skins_manager.h"
#include "game/scenes/game_data.h"
#include "game/variants/ab_tests.h"
#include "game/variants/variant_switches.h"

#include <algorithm>
#include <vector>

namespace vexlo::testing {
namespace {

// Loads the game scene under a chosen cohort, drives the ground manager and module directly, and
// compares the active ground and the orbs' looks with the data they come from. A test calls
// StartWith first, since the managers it reads belong to the loaded scene. Ground changes go
// through ActivateSkin, the random draws or PlayGames, and their effect is read back from the orbs
// in the pool, the list of grounds or the shared material. The loader tests at the end need no
// scene and work on texts and the shipped data files.
class GroundSkins : public HudScene
{
protected:
    void TearDown() override
    {
        HudScene::TearDown();
        // The SDK's configuration is static and outlives the scene, so without this the next test
        // would start under the same cohort.
        vx::Sdk::Reset();
    }
    void StartWith(const char* cohort)
    {
        vx::SdkConfig config;
        config.cohort = cohort;
        // The cohort has to be set before the scene loads, because the set-up that depends on it
        // has run by the end of the first step.
        vx::Sdk::Configure(config);
        LoadWaiting(0);
        Step();
    }
    GroundSkinsModule& grounds() { return *refs().groundSkinsModule; }
    GroundSkinsManager& manager() { return *refs().groundSkinsManager; }
    GroundSkin* Active() { return grounds().lastSelectedSkin; }
    /// The active ground after each of `games` play presses.
    std::vector<GroundSkin*> PlayGames(int games)
    {
        // No round is played between presses: the press alone moves the rotation's count on. The
        // result is zero-based, so seen[3] is the ground of the fourth game.
        std::vector<GroundSkin*> seen;
        for (int i = 0; i < games; ++i) {
            manager().LocalPlayerPlayButtonActions();
            seen.push_back(Active());
        }
        return seen;
    }
    /// Every live orb of the three templates, spawned or idle.
    std::vector<vx::GameObject*> AllOrbs(int sizeIndex)
    {
        // One call covers one size: 0 small, 1 medium, 2 large. The index has to stay in that
        // range, as it goes straight into the array.
        const InstantiationManager& spawner = *refs().instantiationManager;
        const vx::Prefab* templates[3] = {spawner.snakeEnergyTemplate, spawner.snakeEnergyTemplateMedium,
                                          spawner.snakeEnergyTemplateLarge};
        std::vector<vx::GameObject*> out;
        vx::Pool::GetPooled(*templates[sizeIndex], out);
        return out;
    }
    static size_t InRotation()
    {
        // Counted from the loaded data instead of written as a number, so a ground added to the
        // data file does not break the tests that compare with it.
        size_t n = 0;
        for (const GroundSkinDescription& d : GameData::Get().groundSkins.grounds)
            n += d.inRotation ? 1 : 0;
        return n;
    }
    static const EnergySkinSO* Entry(const EnergySkinGroupSO& g, int sizeIndex)
    {
        // Keeps the index order of AllOrbs, so one loop variable gives both the orbs of a size and
        // the look they should have.
        return sizeIndex == 0 ? g.smallEnergy : sizeIndex == 1 ? g.mediumEnergy : g.largeEnergy;
    }
};

TEST_F(GroundSkins, AGroundChangeRestylesEveryOrbInPlayAndInThePool)
{
    StartWith("");
    ASSERT_EQ(Active(), manager().defaultSkin);
    Step(60); // the spawner adds an orb a frame
    // Some orbs back to the pool: they must change with the others.
    std::vector<vx::GameObject*> small = AllOrbs(0), large = AllOrbs(2);
    // Two of a size are needed so that one can be recycled and another is left.
    ASSERT_GE(small.size(), 2u);
    ASSERT_GE(large.size(), 2u);
    vx::Pool::Recycle(*small.front());
    vx::Pool::Recycle(*large.front());
    // Makes sure the pool really holds an idle orb; otherwise the loop below could pass without
    // having looked at one.
    ASSERT_GT(vx::Pool::CountIdle(*refs().instantiationManager->snakeEnergyTemplate), 0);

    GroundSkin* next = grounds().inkScapeGrey; // crystals: small ones without a glow plane
    ASSERT_NE(next, nullptr);
    // With the same group on both grounds the orbs would already match, and the change would prove
    // nothing.
    ASSERT_NE(next->energySkinGroupSO, Active()->energySkinGroupSO);
    grounds().ActivateSkin(next);
    const EnergySkinGroupSO& group = *next->energySkinGroupSO;
    int checked = 0;
    for (int size = 0; size < 3; ++size)
        for (vx::GameObject* orb : AllOrbs(size)) {
            const EnergySkinModule& skin = *orb->GetComponent<EnergySkinModule>();
            const EnergySkinSO* want = Entry(group, size);
            ASSERT_EQ(skin.selectedSkin, want) << orb->name() << (orb->activeSelf() ? " in play" : " pooled");
            // The recorded skin could be right while the orb still shows the old look, so what the
            // skin sets on the renderer, mesh, scale and glow plane is compared as well.
            EXPECT_EQ(skin.energyRenderer->sharedMaterial(), want->material);
            EXPECT_EQ(skin.energyMeshFilter->mesh, want->mesh);
            EXPECT_EQ(skin.meshTransform->localScale(), want->meshLocalScale);
            EXPECT_EQ(skin.glowPlaneTransform->gameObject().activeSelf(), want->glowPlaneActive);
            ++checked;
        }
    // Guards against a loop that passes because the pools are nearly empty: one orb a frame over
    // 60 steps gives at least 60 across the three sizes.
    EXPECT_GE(checked, 60);

    // With the system off (the debug panel's orb stepping), ground changes leave orbs alone.
    vx::LogCapture log;
    refs().energySkinManager->isSystemEnabled = false;
    grounds().ActivateSkin(grounds().oldBlack);
    EXPECT_TRUE(log.Contains("Energy system is not enabled, will do nothing"));
    // The variable group still refers to the ground activated before oldBlack, so this checks that
    // the orb kept its earlier look.
    EXPECT_EQ(AllOrbs(0).front()->GetComponent<EnergySkinModule>()->selectedSkin, group.smallEnergy);
}

// Covers the look given at spawning: the ground is set before the orbs exist, so no change of
// ground can have dressed them later.
TEST_F(GroundSkins, NewOrbsTakeTheActiveGroundsLookForTheirSize)
{
    StartWith("");
    grounds().ActivateSkin(grounds().greenFlat);
    const EnergySkinGroupSO& group = *grounds().greenFlat->energySkinGroupSO;
    // The shape is random, so a run of forty gives different levels a chance to turn up; each orb
    // is judged by the level it actually got.
    for (int i = 0; i < 40; ++i) {
        EnergyModule* orb = refs().EnergySpawnManager->SpawnEnergyRandomShape({float(i), 0, 0}, false);
        ASSERT_NE(orb, nullptr);
        EXPECT_EQ(orb->energySkinModule->selectedSkin,
                  EnergySkinManager::GetEnergySkinFromGroup(group, orb->energyLevel))
            << "level " << orb->energyLevel;
    }
}

TEST_F(GroundSkins, TheSizeRuleGivesSmallUpToOneMediumForTwoAndThreeLargeFromFour)
{
    // Looks are compared by address, so blank ones are enough.
    EnergySkinSO small, medium, large;
    EnergySkinGroupSO group;
    group.smallEnergy = &small;
    group.mediumEnergy = &medium;
    group.largeEnergy = &large;
    // The cases stand on both sides of each boundary, 1 against 2 and 3 against 4. The ends show
    // that a level below 1 falls back to small and that 5 stays large.
    const struct
    {
        int level;
        const EnergySkinSO* look;
    } cases[] = {{-1, &small}, {0, &small}, {1, &small}, {2, &medium},
                 {3, &medium}, {4, &large}, {5, &large}};
    for (const auto& c : cases)
        EXPECT_EQ(EnergySkinManager::GetEnergySkinFromGroup(group, c.level), c.look) << "level " << c.level;
}

TEST_F(GroundSkins, AFreshInstallKeepsTheDefaultThenChangesAtTheFourthAndSeventhGame)
{
    StartWith("");
    GroundSkin* start = Active();
    // The changes come three games apart: 1 + 3 = 4 and 4 + 3 = 7, which are seen[3] and seen[6].
    const std::vector<GroundSkin*> seen = PlayGames(7);
    EXPECT_EQ(seen[0], start) << "the first game keeps the default ground";
    EXPECT_EQ(seen[1], start);
    EXPECT_EQ(seen[2], start);
    EXPECT_NE(seen[3], seen[2]) << "4th game";
    EXPECT_EQ(seen[4], seen[3]);
    EXPECT_EQ(seen[5], seen[3]);
    // Compared with the game before and not with the start, because a later draw may well return
    // to the first ground.
    EXPECT_NE(seen[6], seen[5]) << "7th game";
    // Playing leaves this mark in the save; the next test writes it by hand to stand for an
    // earlier launch.
    EXPECT_TRUE(vx::SaveGame::LoadBool(GroundSkinsManager::kPlayerPlayedBeforeKey));
}

TEST_F(GroundSkins, AReturningPlayerGetsANewGroundOnTheFirstGameOfEachLaunch)
{
    // Written before the scene loads, as a previous launch would have left it.
    vx::SaveGame::SaveBool(GroundSkinsManager::kPlayerPlayedBeforeKey, true);
    StartWith("");
    GroundSkin* start = Active();
    const std::vector<GroundSkin*> seen = PlayGames(4);
    EXPECT_NE(seen[0], start) << "a new ground at the first game after the launch";
    EXPECT_EQ(seen[1], seen[0]) << "not again at the second";
    EXPECT_EQ(seen[2], seen[0]);
    // The count of games starts afresh with the launch, so the fourth press changes the ground
    // here too, on top of the change at the first.
    EXPECT_NE(seen[3], seen[2]) << "the every-third rule still holds";
}

TEST_F(GroundSkins, TheGroundPerLossCohortChangesTheGroundAfterEveryLoss)
{
    StartWith("GroundPerLoss");
    EXPECT_EQ(manager().changeSkinEveryLosses, 1);
    GroundSkin* start = Active();
    const std::vector<GroundSkin*> seen = PlayGames(5);
    EXPECT_EQ(seen[0], start) << "a fresh install's first game keeps the default";
    // Starts at the second game, because the first has no earlier entry and was compared with the
    // starting ground above.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_NE(seen[i], seen[i - 1]) << "game " << i + 1 << ", after a loss";
}

TEST_F(GroundSkins, WithOneSkinTheDifferentDrawStopsAfterTenDrawsAndKeepsIt)
{
    StartWith("");
    GroundSkin* only = grounds().white;
    // With a single entry each draw returns the ground already active, so a different one cannot
    // be found and only the limit ends the search.
    grounds().list = {only};
    grounds().ActivateSkin(only);
    int raised = 0;
    GroundSkinEvents::GroundSkinChanged.Add([&raised] { ++raised; }, this);
    EXPECT_EQ(grounds().ActivateSkinRandomDifferent(), GroundSkinsModule::kMaxDifferentDraws);
    // The handler holds a reference to the local counter, so it has to be gone before the test
    // returns.
    GroundSkinEvents::GroundSkinChanged.RemoveOwner(this);
    // Activating the ground that is already active still raises the event, which is why ten draws
    // give ten events.
    EXPECT_EQ(raised, 10) << "each draw activates its skin fully";
    EXPECT_EQ(Active(), only);
}

TEST_F(GroundSkins, TheRemoveNewGroundsCohortKeepsTheNewerGroundsOutOfEveryPick)
{
    StartWith("RemoveNewGrounds");
    const std::vector<GroundSkin*>& removed = refs().newGroundsABTestManager->groundsToRemove;
    // If nothing were listed for removal, isRemoved would be false for each ground and the checks
    // below would pass without testing anything.
    ASSERT_FALSE(removed.empty());
    const auto isRemoved = [&](GroundSkin* s) {
        return std::find(removed.begin(), removed.end(), s) != removed.end();
    };
    for (GroundSkin* s : grounds().list)
        EXPECT_FALSE(isRemoved(s)) << s->gameObject().name();
    // The list, the plain random draw and the play button are checked separately, since a pick
    // could reach a removed ground by one way and not by another.
    for (int i = 0; i < 60; ++i) {
        grounds().ActivateSkinRandom();
        ASSERT_FALSE(isRemoved(Active())) << Active()->gameObject().name();
    }
    for (GroundSkin* s : PlayGames(12))
        ASSERT_FALSE(isRemoved(s));
    // Catches a ground lost by mistake: those left and those removed must add up to the whole
    // rotation in the data.
    EXPECT_EQ(grounds().list.size() + removed.size(), InRotation());
}

TEST_F(GroundSkins, InTheDefaultGameEveryShippedGroundIsInTheRotation)
{
    StartWith("");
    EXPECT_EQ(grounds().list.size(), InRotation());
    // The switch is static, so this also notices a value left on from another cohort.
    EXPECT_FALSE(VariantSwitches::removeNewGrounds);
}

TEST_F(GroundSkins, TheRemoveNewEnergyCohortGivesEveryGroundTheDefaultGroup)
{
    StartWith("RemoveNewEnergy");
    for (GroundSkin* s : grounds().list)
        EXPECT_EQ(s->energySkinGroupSO, refs().defaultEnergySkinGroup) << s->gameObject().name();
}

TEST_F(GroundSkins, AGroundWithoutAGroupTakesTheDefaultWithAnErrorNamingIt)
{
    StartWith("");
    // Capturing begins before the object is made, so the message is caught whether it comes on
    // adding the component or during the step.
    vx::LogCapture log;
    GroundSkin& bare = vx::CurrentWorld().CreateObject("BareGround").AddComponent<GroundSkin>();
    Step();
    EXPECT_TRUE(log.ContainsError("No energy group is selected, will use default one - BareGround"));
    EXPECT_EQ(bare.energySkinGroupSO, refs().defaultEnergySkinGroup);
}

TEST_F(GroundSkins, ShowingAGroundSetsWaterSkyAndTheGroundsColourAndPattern)
{
    StartWith("");
    GroundSkin& light = *grounds().inkScapeGreyLighert1;
    ASSERT_FALSE(light.waterEnabled) << "the test needs a ground without water";
    grounds().ActivateSkin(&light);
    EXPECT_FALSE(grounds().waterParent->activeSelf());
    EXPECT_EQ(refs().mainCamera->backgroundColor, light.cameraColor3);
    // Taken from the first ground and read again after greenFlat is shown. The pattern falling to
    // 0 on this same object shows that both grounds write to one material, so a plain ground has
    // to clear the pattern left before it.
    const vx::Material& m = *light.materialReference;
    EXPECT_EQ(m.GetColor(kGroundTopColorProperty), light.color);
    EXPECT_EQ(m.pattern, GroundPatternId(light.texture));
    EXPECT_TRUE(refs().playfieldBounds->isActiveAndEnabled()) << "the shared ground stays on";
    grounds().ActivateSkin(grounds().greenFlat); // plain colour, with water
    EXPECT_TRUE(grounds().waterParent->activeSelf());
    EXPECT_EQ(m.pattern, 0);
}

TEST_F(GroundSkins, TheDebugStepsWalkTheGroupsRoundAndDressTheActiveGround)
{
    StartWith("");
    // Gives the spawner time to put large orbs out, which the last check needs.
    Step(20);
    EnergySkinManager& orbs = *refs().energySkinManager;
    const std::vector<const EnergySkinGroupSO*>& groups = refs().energySkinGroupsList->list;
    // With one group the first and the last would be the same, and stepping round the ends would
    // show nothing.
    ASSERT_GE(groups.size(), 2u);
    orbs.Trailer_PreviousSkin(); // from "none selected" back round to the last group
    EXPECT_EQ(Active()->energySkinGroupSO, groups.back());
    orbs.Trailer_NextSkin(); // past the end to the first
    EXPECT_EQ(Active()->energySkinGroupSO, groups.front());
    // The step has to reach the orbs too, not just the ground's own reference to its group.
    EXPECT_EQ(AllOrbs(2).front()->GetComponent<EnergySkinModule>()->selectedSkin,
              groups.front()->largeEnergy);
}

TEST_F(GroundSkins, TheOtherGroundCohortsChangeTheRotationTheSkyAndTheOrbs)
{
    StartWith("GreenFlat");
    EXPECT_EQ(Active(), grounds().greenFlat) << "the dark grounds' replacement is the default";
    for (GroundSkin* dark :
         {grounds().oldBlack, grounds().inkScapeGrey, grounds().stripedGrey, grounds().polyGrey})
        EXPECT_EQ(std::count(grounds().list.begin(), grounds().list.end(), dark), 0)
            << dark->gameObject().name();
    // Each cohort needs a scene of its own, because it is applied at loading. Running the
    // fixture's two ends by hand also resets the SDK between the cohorts.
    TearDown();
    SetUp();

    StartWith("CyanAngled");
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->gameObject().name(), "cyanAngled") << "a ground outside the rotation joins it";
    // Exactly one entry: joining the rotation must not list the ground twice.
    EXPECT_EQ(std::count(grounds().list.begin(), grounds().list.end(), Active()), 1);
    TearDown();
    SetUp();

    StartWith("SkyMapBlue");
    EXPECT_EQ(grounds().inkScapeGreyLighert1->cameraColor3, vx::Color(0, 1, 1, 1));
    TearDown();
    SetUp();

    StartWith("CoinsAndDiamonds");
    const EnergySkinGroupSO* diamonds = GameData::Get().energySkins.FindGroup("gems");
    const EnergySkinGroupSO* coins = GameData::Get().energySkins.FindGroup("coins");
    // Diamonds go to positions 0, 3, 6 and so on, coins to the two after each, so the first four
    // grounds get diamonds, coins, coins, diamonds.
    for (size_t i = 0; i < grounds().list.size(); ++i)
        EXPECT_EQ(grounds().list[i]->energySkinGroupSO, i % 3 == 0 ? diamonds : coins) << "ground " << i + 1;
}

// The data files: a bad entry stops start-up with the file, the field and what was expected.
TEST(GroundSkinFiles, ABadEntryIsNamedWithItsFieldAndWhatWasExpected)
{
    const char* looks = R"({"looks": [{"name": "a", "color": "#FFFFFF"}],
        "groups": [{"name": "g", "smallEnergy": "a", "mediumEnergy": "a", "largeEnergy": "a"}], "defaultGroup": "g"})";
    // The catalogue loaded here is used again for the ground cases: their group g has to be found
    // in it, so that loading gets as far as the field each case is about.
    EnergySkinsCatalogue energy;
    std::string error;
    ASSERT_TRUE(LoadEnergySkinsFromText(looks, "energy_skins.json", energy, error)) << error;

    // Some of these texts list no groups although defaultGroup names one. The fault in the looks
    // is still the message expected, so the looks have to be checked first.
    const struct
    {
        const char* text;
        const char* expected;
    } energyCases[] = {
        {"[1]", "energy_skins.json: not valid JSON"},
        {R"({"looks": [{"name": "a", "mesh": "Teapot", "color": "#FFFFFF"}], "groups": [], "defaultGroup": "g"})",
         "energy_skins.json: field \"looks[0].mesh\": expected Sphere, Cube"},
        {R"({"looks": [{"name": "a", "color": "blue"}], "groups": [], "defaultGroup": "g"})",
         "field \"looks[0].color\": expected a colour"},
        {R"({"looks": [{"name": "a", "color": "#FFFFFF"}],
             "groups": [{"name": "g", "smallEnergy": "a", "mediumEnergy": "b", "largeEnergy": "a"}], "defaultGroup": "g"})",
         "field \"groups[0].mediumEnergy\": expected the name of a look, not \"b\""},
        {R"({"looks": [{"name": "a", "color": "#FFFFFF", "meshLocalScale": [1, 1]}], "groups": [], "defaultGroup": "g"})",
         "field \"looks[0].meshLocalScale\": expected 3 numbers"},
    };
    for (const auto& c : energyCases) {
        // A new catalogue for each case, so nothing read from one text can help or hinder the
        // next.
        EnergySkinsCatalogue out;
        EXPECT_FALSE(LoadEnergySkinsFromText(c.text, "energy_skins.json", out, error)) << c.text;
        // Only a part of the message is compared, so the cases may leave out the file name or the
        // end of the text.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }

    const struct
    {
        const char* text;
        const char* expected;
    } groundCases[] = {
        {R"({"grounds": [{"name": "x", "color": "#000000", "cameraColor": "#000000", "energySkinGroup": "nope"}],
             "defaultSkin": "x"})",
         "grounds.json: field \"grounds[0].energySkinGroup\": expected the name of a group of "
         "energy_skins.json, not \"nope\""},
        {R"({"grounds": [{"name": "x", "groundType": "ColrShaderWithTexture", "texture": "plaid", "color": "#000000",
             "cameraColor": "#000000", "energySkinGroup": "g"}], "defaultSkin": "x"})",
         "field \"grounds[0].texture\": expected checker, hex"},
        {R"({"grounds": [{"name": "x", "color": "#000000", "energySkinGroup": "g"}], "defaultSkin": "x"})",
         "field \"grounds[0].cameraColor\": missing"},
        {R"({"grounds": [{"name": "x", "color": "#000000", "cameraColor": "#000000", "energySkinGroup": "g",
             "waterEnabled": "yes"}], "defaultSkin": "x"})",
         "field \"grounds[0].waterEnabled\": expected true or false"},
        {R"({"grounds": [{"name": "x", "color": "#000000", "cameraColor": "#000000", "energySkinGroup": "g"}],
             "defaultSkin": "y"})",
         "field \"defaultSkin\": expected the name of a ground"},
    };
    for (const auto& c : groundCases) {
        GroundSkinsCatalogue out;
        EXPECT_FALSE(LoadGroundSkinsFromText(c.text, "grounds.json", energy, out, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(GroundSkinFiles, TheShippedRotationHasEightDistinctGroundsAtLeast)
{
    EnergySkinsCatalogue energy;
    GroundSkinsCatalogue grounds;
    std::string error;
    // The energy file comes first because the grounds refer to its groups by name.
    ASSERT_TRUE(LoadEnergySkins(vx::DataPath("energy_skins.json"), energy, error)) << error;
    ASSERT_TRUE(LoadGroundSkins(vx::DataPath("grounds.json"), energy, grounds, error)) << error;
    std::vector<const GroundSkinDescription*> rotation;
    for (const GroundSkinDescription& d : grounds.grounds)
        if (d.inRotation) rotation.push_back(&d);
    ASSERT_GE(rotation.size(), 8u);
    for (size_t i = 0; i < rotation.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const GroundSkinDescription& a = *rotation[i];
            const GroundSkinDescription& b = *rotation[j];
            // Two grounds may share a colour if their textures differ, or a texture if their
            // colours do; the orb group has to differ in either case.
            EXPECT_FALSE(a.color == b.color && a.texture == b.texture) << a.name << " looks like " << b.name;
            EXPECT_NE(a.energySkinGroup, b.energySkinGroup) << a.name << " has the orbs of " << b.name;
        }
}

} // namespace
} // namespace vexlo::testing
