// Skins in the real game scene: every snake dressed, growth, re-skins, the ground, the flash,
// the eyes and the outline.

#include "tests/game/game_scene_fixture.h"
#include "tests/game/shop/shop_fixture.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/pickups/ground_skin.h"
#include "game/skins/snake_eyes_module.h"
#include "game/skins/snake_flash_body_module.h"
#include "game/skins/snake_outline_module.h"
#include "game/skins/snake_skin_3d_model_head_refs.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skins_list_so.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_kill_module.h"
#include "game/snake/snake_size_module.h"

#include <set>

namespace vexlo::testing {
namespace {

// Adds skin lookups and the Dressed check to the game scene. Skins are compared by pointer
// throughout, as a worn skin is the very object held by the scene's list.
class SkinsScene : public GameScene
{
protected:
    // Each test starts from fresh saves: a selection saved by one must not dress the next.
    ShopSaveDirectory saves;
    SnakeSkinsListSO& Skins() { return *refs().snakeSkinsListSO; }
    // The id must be in the list, since the result of Find is dereferenced unchecked.
    const SnakeSkinSO& Skin(const char* id) { return *Skins().Find(id); }
    static const SnakeSkinSO* Worn(SnakeRefsCore& snake) { return snake.snakeSkinModule->selectedSkin; }
    // Built anew on each call in the order of snakesList, so Computers()[0] names the same snake
    // from call to call while that list stays unchanged.
    std::vector<SnakeRefsCore*> Computers()
    {
        std::vector<SnakeRefsCore*> out;
        for (SnakeRefsCore* s : refs().snakesList)
            if (s->IsAI()) out.push_back(s);
        return out;
    }
    /// True when every body part wears its skin's material for its index and the head its model.
    static ::testing::AssertionResult Dressed(SnakeRefsCore& snake)
    {
        // Can be null for a snake that was never dressed; that is reported as a failure instead of
        // being dereferenced below.
        const SnakeSkinSO* skin = Worn(snake);
        if (!skin) return ::testing::AssertionFailure() << "no skin";
        const auto& parts = snake.snakeModule->snakeBodyParts;
        // Starts at 1 because entry 0 is the head, whose material sits on the separate head model
        // checked further down.
        for (size_t i = 1; i < parts.size(); ++i)
            if (parts[i]->bodyMeshRenderer->sharedMaterial() != skin->BodyMaterialFor(int(i)))
                return ::testing::AssertionFailure() << "part " << i << " of " << skin->skinID;
        // The order of the conditions matters: a missing head stops the test before its object or
        // renderer is touched.
        SnakeSkin_3DModelHeadRefs* head = snake.snakeSkin_3DModelHeadRefs;
        if (!head || !head->gameObject().activeInHierarchy() ||
            head->headMeshRenderer->sharedMaterial() != skin->materialType_headMaterial)
            return ::testing::AssertionFailure() << "head of " << skin->skinID;
        // The head module must point at the same model as the refs; otherwise it would go on
        // handling a head that has been replaced.
        if (snake.snakeHeadModule->skinTransform != &head->transform())
            return ::testing::AssertionFailure() << "head model is not the skin object";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(SkinsScene, EverySnakeStartsDressedAndNoComputerCopiesThePlayerOrAnother)
{
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        // Adds the seed to every failure message inside the loop, so a failing run can be
        // repeated.
        SCOPED_TRACE(seed);
        GameSceneValues v;
        v.computerSnakeCount = 19;
        // Seeded before the scene is loaded, so that whatever loading and the first frame draw
        // depends on the seed alone.
        vx::Random::InitState(seed);
        runtime = std::make_unique<vx::Runtime>();
        std::string error;
        ASSERT_TRUE(LoadGameSceneForTest(*runtime, v, error)) << error;
        Step();
        EXPECT_EQ(Worn(player()), &Skin("classic")) << "the start-selected skin";
        EXPECT_TRUE(Dressed(player()));
        // Holds the computers' skins only; the player's is compared separately for each of them.
        std::set<const SnakeSkinSO*> worn;
        for (SnakeRefsCore* ai : Computers()) {
            EXPECT_TRUE(Dressed(*ai));
            EXPECT_NE(Worn(*ai), Worn(player()));
            EXPECT_TRUE(worn.insert(Worn(*ai)).second) << "19 draws from a bag of 24 repeat nothing";
            EXPECT_TRUE(SnakeSkinSO::SameColor(ai->ioPlayerData->playerColor, Worn(*ai)->color));
            EXPECT_TRUE(Worn(*ai)->TryShowEyesV1 && ai->snakeSkin_3DModelHeadRefs->rightEye->activeSelf());
        }
        // Each seed needs a clean start, so the scene and then the static state are cleared here
        // rather than only once after the test.
        runtime.reset();
        ResetStaticGameState();
    }
}

TEST_F(SkinsScene, TheLooksDoNotTouchTheGamesRandomDraws)
{
    // Two scenes from one seed, the second with every snake re-dressed (more look draws, other
    // skins): the game's generator and the snakes' paths come out the same.
    const auto run = [this](bool redress, std::vector<vx::Vector3>& heads) {
        // Both runs must be set up alike up to this point, with redress as the only difference
        // between them.
        LoadWaiting(5);
        if (redress)
            for (int k = 0; k < 3; ++k)
                for (SnakeRefsCore* s : refs().snakesList)
                    s->snakeSkinModule->ApplySkinRandom();
        Step(120);
        for (SnakeRefsCore* s : refs().snakesList)
            heads.push_back(s->snakeModule->GetHead()->position());
        // Read before the runtime goes and the static state is reset, as either could change the
        // generator.
        const vx::RandomGenerator::State state = vx::Random::GetState();
        runtime.reset();
        ResetStaticGameState();
        return state;
    };
    std::vector<vx::Vector3> a, b;
    // Declarators in one declaration are initialised from left to right, so the plain run has
    // finished and cleaned up before the re-dressed one starts.
    const vx::RandomGenerator::State sa = run(false, a), sb = run(true, b);
    // All four words of the state have to match, so the two runs took the same number of draws
    // from the game's generator.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sa.s[i], sb.s[i]);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i], b[i]) << i;
}

TEST_F(SkinsScene, NewPartsTakeTheWornSkinsPatternAndAReskinKeepsLengthAndCurve)
{
    LoadWaiting(0);
    Step();
    SnakeSizeModule& size = *player().snakeSizeModule;
    player().snakeSkinModule->ApplySkin(&Skin("tiger"));
    // Added after the skin went on, so these parts show that growth asks the worn skin for its
    // material. Five more bring the length from 7 to 12.
    for (int i = 0; i < 5; ++i)
        size.AddBodyPart();
    ASSERT_EQ(size.GetSnakeLength(), 12);
    EXPECT_TRUE(Dressed(player()));
    // Tiger stripes: two orange parts, then a black one.
    const auto& parts = playerModule().snakeBodyParts;
    // Parts 1 and 2 are orange, part 3 is black, and part 4 starts the next stripe.
    EXPECT_EQ(parts[3]->bodyMeshRenderer->sharedMaterial(), Skin("tiger").bodyMaterials[1]);
    EXPECT_EQ(parts[4]->bodyMeshRenderer->sharedMaterial(), Skin("tiger").bodyMaterials[0]);

    // No frame runs between saving the positions and comparing them, so any difference would come
    // from the re-skin itself.
    std::vector<vx::Vector3> before;
    for (vx::Transform* t : playerModule().bodyParts)
        before.push_back(t->position());
    // Kept so that the old model can still be examined after the swap: it is switched off, not
    // destroyed.
    SnakeSkin_3DModelHeadRefs* oldHead = player().snakeSkin_3DModelHeadRefs;
    player().snakeSkinModule->ApplySkin(&Skin("rainbow"));
    EXPECT_EQ(size.GetSnakeLength(), 12);
    EXPECT_TRUE(Dressed(player()));
    EXPECT_FALSE(oldHead->gameObject().activeSelf()) << "the replaced head model is switched off";
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(playerModule().bodyParts[i]->position(), before[i]) << i;
    EXPECT_TRUE(SnakeSkinSO::SameColor(player().ioPlayerData->playerColor, Skin("rainbow").color));
}

TEST_F(SkinsScene, APlayerSkinAComputerWearsMakesItChangeAndOnlyThePlayerColoursTheProgressBar)
{
    LoadWaiting(6);
    Step();
    // Any computer would do. The reference stays on this snake while its skin changes.
    SnakeRefsCore& ai = *Computers()[2];
    const SnakeSkinSO* taken = Worn(ai);
    // Dressing the player is what sets the computers off; no frame is needed before they have
    // changed.
    player().snakeSkinModule->ApplySkin(taken);
    EXPECT_NE(Worn(ai), taken);
    EXPECT_TRUE(Dressed(ai));
    // Checks colours rather than skins, so a computer moving to another skin of the same colour
    // would fail too.
    for (SnakeRefsCore* other : Computers())
        EXPECT_FALSE(SnakeSkinSO::SameColor(Worn(*other)->color, taken->color)) << Worn(*other)->skinID;

    OneMethodGUILevelProgressBar* bar = OneMethodGUILevelProgressBar::instance;
    ASSERT_TRUE(bar && bar->progresBarImage && bar->progressBarImageBackground);
    EXPECT_TRUE(SnakeSkinSO::SameColor(bar->progresBarImage->color, taken->color));
    // A copy, so it keeps the colour from before the computer's re-skin for the comparison below.
    const vx::Color back = bar->progressBarImageBackground->color;
    ai.snakeSkinModule->ApplySkin(&Skin("lava"));
    EXPECT_TRUE(SnakeSkinSO::SameColor(bar->progresBarImage->color, taken->color))
        << "a computer's skin does not";
    EXPECT_TRUE(SnakeSkinSO::SameColor(bar->progressBarImageBackground->color, back));
    // The background is the skin colour at half its value.
    float h, s, v, hb, sb, vb;
    // In HSV the brightness stands apart as the value, so half as bright means half of v: 0.8
    // would become 0.4. Hue and saturation are read but not compared.
    vx::Color::RGBToHSV(taken->color, h, s, v);
    vx::Color::RGBToHSV(back, hb, sb, vb);
    EXPECT_NEAR(vb, v * 0.5f, 1e-3f);
}

TEST_F(SkinsScene, OnAWhiteGroundComputersDropSkinsThatWouldVanish)
{
    LoadWaiting(19);
    Step();
    // A reference to the ground skin in use, so the class set on it below counts as soon as the
    // same ground is selected again.
    GroundSkin& ground = *refs().groundSkinsModule->lastSelectedSkin;
    // Dress two computers in white-class skins, then turn the ground white.
    Computers()[0]->snakeSkinModule->ApplySkin(&Skin("frost"));
    Computers()[1]->snakeSkinModule->ApplySkin(&Skin("ghost"));
    ground.colorToPreventVisibility = ColorsEnum::White;
    refs().groundSkinsModule->SelectSkin(&ground);
    for (SnakeRefsCore* ai : Computers()) {
        // Checks all nineteen computers, as the replacements for the two white-class skins must
        // not be white-class either.
        EXPECT_NE(Worn(*ai)->colorToPreventGroundVisibility, ColorsEnum::White) << Worn(*ai)->skinID;
        EXPECT_NE(Worn(*ai), Worn(player()));
    }
    // On a dark ground a white-class skin is fine and stays.
    ground.colorToPreventVisibility = ColorsEnum::None;
    // Put on again because selecting the white ground took it away.
    Computers()[0]->snakeSkinModule->ApplySkin(&Skin("frost"));
    // The same call that made the snake change before now has to leave it alone; only the ground's
    // class differs.
    refs().groundSkinsModule->SelectSkin(&ground);
    EXPECT_EQ(Worn(*Computers()[0]), &Skin("frost"));
}

TEST_F(SkinsScene, TheFlashTurnsTheBodyWhiteThenGivesEachPartItsOwnPatternBack)
{
    LoadWaiting(0);
    Step();
    player().snakeSkinModule->ApplySkin(&Skin("coral_snake"));
    SnakeFlashBodyModule& flash = *player().snakeFlashBodyModule;
    // The limit is an index bound: parts 1 to 4 are below 5 and flash, part 5 is the first that
    // does not.
    flash.maxBodyPartsToFlash = 5;
    const auto& parts = playerModule().snakeBodyParts;
    // Reads the renderer afresh on each call, so the same expression gives the material before,
    // during and after a flash.
    const auto material = [&](size_t i) { return parts[i]->bodyMeshRenderer->sharedMaterial(); };
    const auto headMaterial = player().snakeSkin_3DModelHeadRefs->headMeshRenderer->sharedMaterial();

    // Parts 1..4 flash, part 5 (the limit) and the head do not.
    player().snakeKillModule->RegisterKill(nullptr);
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(material(i), flash.whiteMaterial) << i;
    EXPECT_NE(material(5), flash.whiteMaterial);
    EXPECT_EQ(player().snakeSkin_3DModelHeadRefs->headMeshRenderer->sharedMaterial(), headMaterial);
    StepSeconds(0.1);
    EXPECT_EQ(material(1), flash.whiteMaterial) << "still flashing at 0.1 s";
    // 0.2 s after the kill the single flash is over.
    StepSeconds(0.1);
    EXPECT_TRUE(Dressed(player())) << "every part has its own pattern colour back";
    // Back at 0, so the next flash starts its count from the beginning.
    EXPECT_EQ(flash.flashCount, 0);

    // Two flashes: white, back, white, back.
    flash.numberOfFlashes = 2;
    flash.FlashSnakeBodyWhite();
    // The sequence is sampled at three moments after the call: 0.2 s between the flashes, 0.3 s in
    // the second one, and 0.5 s when both are over.
    StepSeconds(0.2);
    EXPECT_TRUE(Dressed(player()));
    StepSeconds(0.1);
    EXPECT_EQ(material(1), flash.whiteMaterial);
    StepSeconds(0.2);
    EXPECT_TRUE(Dressed(player()));
    EXPECT_EQ(flash.flashCount, 0);

    // The cancelled extra hit flashes its own colour for 0.15 s.
    flash.FlashExtraHitCancelled();
    // Checked with no frame in between: the colour goes on within the call.
    EXPECT_EQ(material(2), flash.extraHitCancelMaterial);
    // Longer than the 0.15 s the colour lasts, so it must be gone by the next check.
    StepSeconds(0.2);
    EXPECT_FALSE(material(2) == flash.extraHitCancelMaterial);
}

TEST_F(SkinsScene, EyesBlinkOnlyWhereEnabledWithTheirChancePerTick)
{
    LoadWaiting(1);
    Step();
    SnakeRefsCore& ai = *Computers()[0];
    SnakeEyesModule& eyes = *ai.snakeEyesModule;
    vx::GameObject& right = *ai.snakeSkin_3DModelHeadRefs->rightEye;
    EXPECT_FALSE(eyes.blinkingTimer) << "blinking starts off";

    struct Case
    {
        float chance;
        bool closedAfterTick;
    };
    // A static switch for the computers' eyes. It has to be on before ShowSnakeEyes, which is
    // where the blinking timer starts.
    SnakeEyesModule::AIBlinkingEnabled = true;
    // Chances of 1 and 0 take luck out of the test: a tick closes the eyes for certain or not at
    // all.
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        eyes.blinkingChance = c.chance;
        // Opens the eyes and restarts the timer, so the second case begins with open eyes although
        // the first one ended with them closed.
        eyes.ShowSnakeEyes();
        ASSERT_TRUE(eyes.blinkingTimer);
        StepSeconds(0.4);
        EXPECT_TRUE(right.activeSelf()) << "no tick before 0.5 s";
        StepSeconds(0.2);
        EXPECT_EQ(right.activeSelf(), !c.closedAfterTick) << c.chance;
        // Now 1.1 s in, past the second tick at 1.0 s: with a chance of 1 the eyes stay closed
        // instead of opening on every other tick.
        StepSeconds(0.5);
        EXPECT_EQ(right.activeSelf(), !c.closedAfterTick) << c.chance;
    }
    // Closed eyes open again on StopBlinking; hiding cancels the timer; the player's switch is separate.
    eyes.blinkingChance = 1;
    // The timer from the last case is still running, and 0.6 s is longer than its 0.5 s interval,
    // so at least one tick falls inside it.
    StepSeconds(0.6);
    ASSERT_FALSE(right.activeSelf());
    eyes.StopBlinking();
    EXPECT_TRUE(right.activeSelf());
    eyes.HideSnakeEyes();
    EXPECT_FALSE(right.activeSelf());
    EXPECT_FALSE(eyes.blinkingTimer);
    // The computers' switch is still on here, yet showing the player's eyes starts no timer.
    player().snakeEyesModule->ShowSnakeEyes();
    EXPECT_FALSE(player().snakeEyesModule->blinkingTimer);
}

TEST_F(SkinsScene, OnlyThePlayersHeadWearsTheSkinsOutline)
{
    LoadWaiting(2);
    Step();
    player().snakeSkinModule->ApplySkin(&Skin("lava"));
    // Bound to this head's renderer, so after the next skin it still names the old model, while
    // the refs lead to the new one.
    vx::MeshRenderer& head = *player().snakeSkin_3DModelHeadRefs->headMeshRenderer;
    EXPECT_TRUE(head.outline);
    EXPECT_TRUE(SnakeSkinSO::SameColor(head.outlineColor, Skin("lava").headOutlineColor));
    EXPECT_EQ(head.outlineWidth, player().snakeOutlineModule->outlineWidth);
    // Computers were dressed by the same skin module, so the outline must depend on whose head it
    // is.
    for (SnakeRefsCore* ai : Computers())
        EXPECT_FALSE(ai->snakeSkin_3DModelHeadRefs->headMeshRenderer->outline);
    // A new head takes the rim with it; the pooled copy left behind has none.
    player().snakeSkinModule->ApplySkin(&Skin("royal"));
    // Heads are reused from a pool; an outline left on this one would turn up on the next snake to
    // get it.
    EXPECT_FALSE(head.outline);
    EXPECT_TRUE(player().snakeSkin_3DModelHeadRefs->headMeshRenderer->outline);
    // Disabling acts on the head worn now, the one put on by the last skin.
    player().snakeOutlineModule->DisableOutline();
    EXPECT_FALSE(player().snakeSkin_3DModelHeadRefs->headMeshRenderer->outline);
}

} // namespace
} // namespace vexlo::testing
