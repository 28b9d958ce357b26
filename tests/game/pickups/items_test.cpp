// Power-up items in the real game scene with the items cohort: the spawners' random delay, the
// carried time and its cancel, the drop on the carrier's death and a pickup by another snake,
// the effects taking hold and reverting, and the arrows' tint.

#include "../game_scene_fixture.h"

#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/scene/game_object.h"
#include "engine/sdk/sdk.h"
#include "engine/storage/storage.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/instantiation_manager.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/io_eatable_object.h"
#include "game/pickups/item_module_v2.h"
#include "game/pickups/item_refs.h"
#include "game/pickups/item_spawner.h"
#include "game/pickups/items_spawn_manager.h"
#include "game/pickups/snake_items_module.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_size_module.h"

#include <filesystem>

namespace vexlo::testing {
namespace {

// Plays the game scene with two computer snakes under the items cohort and follows an item from
// its spawner's delay to the arena, onto a carrier, and then back to the pool or the ground.
// FirstItem steps the game until an item is out; a test then hands it over with ApplyItem or puts
// it in a head's path. Play comes before any pickup, since it stops the computer snakes and
// switches off losing, which Kill switches on again for its victim. Each test stores its data in a
// temporary directory of its own.
class Items : public GameScene
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-items-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it is given the string's own
        // buffer and the string then holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Set before the scene loads, so nothing is read from or written to another test's data.
        vx::Storage::SetDirectory(dir);
        vx::SdkConfig config;
        config.cohort = "ItemsV1";
        vx::Sdk::Configure(config);
        LoadWaiting(2);
        Step(); // the cohort's set-up builds the items and starts the spawners
        ASSERT_NE(refs().itemsSpawnManager, nullptr);
    }
    void TearDown() override
    {
        // The scene goes first, while its storage directory still exists, and the directory is
        // deleted after the storage has been pointed elsewhere.
        GameScene::TearDown();
        vx::Sdk::Configure(vx::SdkConfig{});
        vx::Storage::SetDirectory("");
        std::error_code ec;
        // The form with an error code does not throw when files cannot be removed, so cleaning up
        // does not fail the test.
        std::filesystem::remove_all(dir, ec);
    }

    /// The game starts; the computer snakes stand still and nobody dies by accident, so an item
    /// goes only where a test sends it.
    void Play()
    {
        PressPlay();
        Step();
        // Losing is switched off for the player as well, but only the computer snakes are paused,
        // so the player moves on in the steps that follow.
        for (SnakeRefsCore* s : refs().snakesList) {
            if (s->IsAI() && s->snakeController) s->snakeController->PauseSnake();
            if (s->SnakeDestroyerModule) s->SnakeDestroyerModule->losingEnabled = false;
        }
    }
    ItemSpawner& Spawner(int type) { return *refs().itemsSpawnManager->itemSpawnersList[size_t(type)]; }
    /// The spawner's item now in the arena (null when none).
    ItemModuleV2* LiveItem(int type)
    {
        // The pool's list also holds idle objects, so an item counts as live only if it is active.
        // The first one found is enough, as a spawner keeps one item out at a time.
        std::vector<vx::GameObject*> pooled;
        vx::Pool::GetPooled(*Spawner(type).itemTemplate, pooled);
        for (vx::GameObject* g : pooled)
            if (g->activeSelf()) return g->GetComponent<ItemModuleV2>();
        return nullptr;
    }
    /// The spawner's first item, as soon as its delay ends.
    ItemModuleV2& FirstItem(int type)
    {
        // 660 frames are eleven seconds at 60 a second, one more than the longest delay. An item
        // already out is returned without a step.
        for (int frame = 0; frame < 11 * 60 && !LiveItem(type); ++frame)
            Step();
        ItemModuleV2* item = LiveItem(type);
        EXPECT_NE(item, nullptr);
        return *item;
    }
    SnakeRefsCore& Ai(int i)
    {
        // The index counts from 0 and skips menu snakes: the increment comes last in the
        // condition, so it runs only for a snake that passed the other checks. With too few snakes
        // the last one in the list is returned.
        int seen = 0;
        for (SnakeRefsCore* s : refs().snakesList)
            if (s->IsAI() && !s->IsMenuSnake() && seen++ == i) return *s;
        return *refs().snakesList.back();
    }
    /// A fatal contact kills `snake` at once, without the killer's side.
    static void Kill(SnakeRefsCore& snake, SnakeRefsCore* killer)
    {
        // Play switched losing off for each snake, and with it off the contact would not kill.
        snake.SnakeDestroyerModule->losingEnabled = true;
        snake.SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(true, killer);
    }
    static float EatingRadius(SnakeRefsCore& s) { return s.snakeHeadModule->energyEatingTrigger->radius(); }
    static vx::Vector3 Ground(vx::Vector3 p) { return {p.x, 0, p.z}; }

    std::string dir;
};

// These are positions in the spawner list, so their order has to match the order of that list.
constexpr int kSpeed = 0, kFastTurn = 1, kMagnet = 2;

TEST_F(Items, EachSpawnerPlacesOneItemAfterARandomDelayOfThreeToTenSeconds)
{
    float delays[3];
    for (int type = 0; type < 3; ++type) {
        ASSERT_TRUE(Spawner(type).IsSpawnPending());
        delays[type] = Spawner(type).SecondsToSpawn();
        EXPECT_GE(delays[type], 3.0f);
        EXPECT_LE(delays[type], 10.0f);
        EXPECT_EQ(LiveItem(type), nullptr);
    }
    // Two equal delays are let through; all three being equal would point to a fixed value.
    EXPECT_FALSE(delays[0] == delays[1] && delays[1] == delays[2]) << "the delay is drawn, not fixed";

    // Just past the longest delay of ten seconds, so each of the three items must be out by now.
    StepSeconds(10.1);
    const vx::Vector3 bl = refs().playfieldBottomLeft->position(), tr = refs().playfieldTopRight->position();
    // Items must lie in a circle round the middle of the playfield whose radius is half its width:
    // with corners at x = -50 and x = 50, at most 50 from the centre.
    const vx::Vector3 centre((bl.x + tr.x) / 2, 0, (bl.z + tr.z) / 2);
    for (int type = 0; type < 3; ++type) {
        ItemModuleV2* item = LiveItem(type);
        ASSERT_NE(item, nullptr) << type;
        EXPECT_EQ(Spawner(type).spawnCount, 1);
        EXPECT_LE((Ground(item->transform().position()) - centre).magnitude(), (tr.x - bl.x) / 2 + 1e-3f);
        EXPECT_FLOAT_EQ(item->itemRefs->artPositionTransform->position().y, item->artGroundY);
        EXPECT_TRUE(item->offscreenIndicatorZarnik && item->offscreenIndicatorZarnik->IsPointerActive());
        // At its target count a spawner schedules nothing more.
        EXPECT_FALSE(Spawner(type).TrySpawnAfterDelay());
    }
}

TEST_F(Items, TheEffectsTakeHoldOnPickupAndRevertOnCancel)
{
    Play();
    SnakeRefsCore& ai = Ai(0);
    // Read before any pickup, because it serves both for the doubled radius and for the return to
    // the old value.
    const float playerRadius = EatingRadius(player());
    ItemModuleV2& speed = FirstItem(kSpeed);
    ItemModuleV2& turn = FirstItem(kFastTurn);
    ItemModuleV2& magnet = FirstItem(kMagnet);
    // The items are applied directly and not by collision, which fixes the order of pickup and
    // with it the parts they ride on.
    speed.ApplyItem(player());
    turn.ApplyItem(player());
    magnet.ApplyItem(player());
    EXPECT_FLOAT_EQ(player().snakeModule->extraSpeed, 5);
    EXPECT_FLOAT_EQ(player().snakeModule->extraTouchRotation_FastTurnItem, 75);
    EXPECT_FLOAT_EQ(EatingRadius(player()), 2 * playerRadius);
    // Items ride on parts 2, 4, 6 in pickup order.
    const auto& parts = player().snakeModule->snakeBodyParts;
    EXPECT_EQ(speed.carrierBodyPart, parts[2]);
    EXPECT_EQ(turn.carrierBodyPart, parts[4]);
    EXPECT_EQ(magnet.carrierBodyPart, parts[6]);

    speed.CancelItem(player());
    turn.CancelItem(player());
    magnet.CancelItem(player());
    EXPECT_FLOAT_EQ(player().snakeModule->extraSpeed, 0);
    EXPECT_FLOAT_EQ(player().snakeModule->extraTouchRotation_FastTurnItem, 0);
    EXPECT_FLOAT_EQ(EatingRadius(player()), playerRadius);
    EXPECT_TRUE(player().snakeItemsModule->itemsList.empty());
    EXPECT_EQ(player().snakeItemsModule->speedItem, nullptr);

    // A computer snake gets the smaller speed bonus.
    speed.ApplyItem(ai);
    EXPECT_FLOAT_EQ(ai.snakeModule->extraSpeed, 2.75f);
}

TEST_F(Items, ACarriedItemLastsThirtySecondsOfGameTimeThenIsReplaced)
{
    Play();
    ItemModuleV2& item = FirstItem(kSpeed);
    item.ApplyItem(player());
    // With its collider off, a carried item cannot be touched by another head.
    EXPECT_FALSE(item.colliderMine->enabled());
    EXPECT_NEAR(item.TimeLeft(), 30, 1e-3);

    // Paused game time does not run the carried time.
    vx::Time::SetTimeScale(0);
    // The frames still run here but game time stands still, so a timer on real time would show up
    // as five seconds lost.
    StepSeconds(5);
    EXPECT_NEAR(item.TimeLeft(), 30, 1e-3);
    vx::Time::SetTimeScale(1);

    StepSeconds(29.5);
    ASSERT_TRUE(item.IsCarried());
    // 30 - 29.5 leaves half a second, a fill of about 0.017.
    EXPECT_NEAR(item.timerFillAmount, 0.5f / 30, 0.01f);
    // It rides above its part, as the part's child would.
    const vx::Transform& part = item.carrierBodyPart->transform();
    // The item is not a child of the part, so the test works out where a child would be: the local
    // position scaled by the part's scale, turned by its rotation and added to its position.
    const vx::Vector3 offset = vx::Vector3::Scale(item.carriedLocalPosition, part.lossyScale());
    EXPECT_NEAR((item.transform().position() - (part.position() + part.rotation() * offset)).magnitude(), 0,
                1e-3f);

    // Brings the carried time to 30.1 s, just past its end.
    StepSeconds(0.6);
    EXPECT_FALSE(item.gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(item.expiryCount, 1);
    EXPECT_FLOAT_EQ(player().snakeModule->extraSpeed, 0);
    EXPECT_TRUE(player().snakeItemsModule->itemsList.empty());
    EXPECT_TRUE(item.colliderMine->enabled()) << "ready for its next use";
    EXPECT_FALSE(item.offscreenIndicatorZarnik->IsPointerActive());
    // The expired item frees its place: the count falls from 1 to 0 and a new delay is drawn.
    EXPECT_EQ(Spawner(kSpeed).spawnCount, 0);
    ASSERT_TRUE(Spawner(kSpeed).IsSpawnPending());
    EXPECT_GE(Spawner(kSpeed).SecondsToSpawn(), 3.0f - 0.05f);
    EXPECT_LE(Spawner(kSpeed).SecondsToSpawn(), 10.0f);
}

TEST_F(Items, AnItemAndAnOrbTouchedInTheSameStepAreBothHandled)
{
    Play();
    ItemModuleV2& item = FirstItem(kSpeed);
    // Half a unit ahead of the head and at ground height, so a single step brings the head onto
    // both objects.
    const vx::Vector3 at = Ground(playerHead().position() + playerHead().forward() * 0.5f);
    item.transform().SetPosition(at);
    EnergyModule* orb = EnergySpawnManager::instance->SpawnEnergy(
        at, *refs().instantiationManager->snakeEnergyTemplate, 1, false);
    ASSERT_NE(orb, nullptr);
    // Read right before the step, so the difference is what that one step earned.
    const int64_t points = player().ioPlayerData->GetPoints();
    Step();
    EXPECT_TRUE(orb->iOEatableObject->isEaten);
    EXPECT_EQ(player().ioPlayerData->GetPoints(), points + 5);
    EXPECT_EQ(item.owner, &player());
    EXPECT_FLOAT_EQ(player().snakeModule->extraSpeed, 5);
}

TEST_F(Items, AComputerCarrierTintsTheArrowAndDropsTheItemWhereItDiesForAnotherSnake)
{
    Play();
    SnakeRefsCore& ai = Ai(0);
    SnakeRefsCore& other = Ai(1);
    const float radius = EatingRadius(ai);
    ItemModuleV2& magnet = FirstItem(kMagnet);
    OffScreenIndicatorZarnik& arrow = *refs().magnetOffscreenIndicator;
    // On the ground the arrow has the item's own colour; once a snake carries the item it takes
    // that snake's colour, and the drop has to bring the first one back.
    EXPECT_EQ(arrow.pointerImage->color, magnet.itemRefs->offscreenArrowColor);

    magnet.ApplyItem(ai);
    EXPECT_EQ(arrow.pointerImage->color, ai.ioPlayerData->playerColor);
    EXPECT_TRUE(arrow.IsPointerActive());
    EXPECT_FLOAT_EQ(EatingRadius(ai), 2 * radius);
    // A second head reaching it in the same step finds it taken.
    magnet.ApplyItem(other);
    EXPECT_EQ(magnet.owner, &ai);
    EXPECT_TRUE(other.snakeItemsModule->itemsList.empty());

    Step(10); // it glides onto its part and follows it
    // The place is noted before the death, because afterwards the item has no carrier to ask.
    const vx::Vector3 fell = Ground(magnet.carrierBodyPart->transform().position());
    Kill(ai, nullptr);
    EXPECT_EQ(magnet.owner, nullptr);
    EXPECT_EQ(magnet.dropCount, 1);
    EXPECT_NEAR((magnet.transform().position() - fell).magnitude(), 0, 1e-4f);
    EXPECT_FLOAT_EQ(magnet.itemRefs->artPositionTransform->position().y, magnet.artGroundY);
    EXPECT_FLOAT_EQ(EatingRadius(ai), radius);
    EXPECT_EQ(arrow.pointerImage->color, magnet.itemRefs->offscreenArrowColor);
    EXPECT_TRUE(magnet.colliderMine->enabled());
    EXPECT_TRUE(ai.snakeItemsModule->itemsList.empty());

    // A dropped item waits on the ground without a timer (the player stands still meanwhile).
    player().snakeController->PauseSnake();
    ai.snakeController->PauseSnake(); // it came back and carried on
    // Longer than the thirty seconds of a carried item, so a timer left running after the drop
    // would have expired by now.
    StepSeconds(40);
    EXPECT_TRUE(magnet.gameObject().activeSelf());
    EXPECT_EQ(magnet.expiryCount, 0);
    EXPECT_FALSE(magnet.IsCarried());
    // The dropped item still counts as the spawner's one item, so no second magnet comes out
    // beside it.
    EXPECT_EQ(Spawner(kMagnet).spawnCount, 1);

    // Another snake's head runs into it and takes it, for a full carried time.
    player().snakeController->UnPauseSnake();
    magnet.transform().SetPosition(Ground(playerHead().position() + playerHead().forward() * 2.0f));
    // Thirty frames are half a second, time for the head to cover the two units. A full timer then
    // shows no less than about 29.5 s, while one carried over from the first snake would show
    // less.
    Step(30);
    EXPECT_EQ(magnet.owner, &player());
    EXPECT_GT(magnet.TimeLeft(), 29.4f) << "a new full time, started at the pickup";
}

TEST_F(Items, ThePlayersDeathDropsItsItemsLastPickedUpFirst)
{
    Play();
    ItemModuleV2& speed = FirstItem(kSpeed);
    ItemModuleV2& turn = FirstItem(kFastTurn);
    speed.ApplyItem(player());
    turn.ApplyItem(player());
    Step(10);
    // Both places are read before the death, while the items still have their parts.
    const vx::Vector3 speedAt = Ground(speed.carrierBodyPart->transform().position());
    const vx::Vector3 turnAt = Ground(turn.carrierBodyPart->transform().position());
    Kill(player(), &Ai(0));
    EXPECT_FALSE(speed.IsCarried());
    EXPECT_FALSE(turn.IsCarried());
    EXPECT_NEAR((speed.transform().position() - speedAt).magnitude(), 0, 1e-4f);
    EXPECT_NEAR((turn.transform().position() - turnAt).magnitude(), 0, 1e-4f);
    EXPECT_FLOAT_EQ(player().snakeModule->extraSpeed, 0);
    // Unless the index returns to its start, the next item picked up would ride further down the
    // body than the first one should.
    EXPECT_EQ(player().snakeItemsModule->nextBodypartIndexV1, SnakeItemsModule::defaultBodyPartCarrier);
}

TEST_F(Items, AnItemWhosePartIsCutOffMovesToAPartStillOnTheBody)
{
    Play();
    ItemModuleV2& item = FirstItem(kSpeed);
    item.ApplyItem(player());
    // The first item rides on part 2, so cutting from index 2 removes its carrier and leaves parts
    // 0 and 1. The item has to end up on part 1, now the last.
    player().snakeSizeModule->CutAllPartsFrom(2);
    Step();
    const auto& parts = player().snakeModule->snakeBodyParts;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(item.carrierBodyPart, parts.back());
    EXPECT_TRUE(item.IsCarried());
}

TEST_F(Items, TheMenuHidesTheItemArrowsAndAGameShowsThem)
{
    OffScreenIndicatorZarnik* arrows[] = {refs().speedOffscreenIndicator, refs().fastTurnOffscreenIndicator,
                                          refs().magnetOffscreenIndicator};
    for (OffScreenIndicatorZarnik* arrow : arrows)
        EXPECT_FALSE(arrow->parentCanvas->enabled());
    Play();
    for (OffScreenIndicatorZarnik* arrow : arrows)
        EXPECT_TRUE(arrow->parentCanvas->enabled());
    Kill(player(), nullptr);
    // Switched off first so that switching it on is a real change, as when the player returns to
    // the menu.
    MainMenuGUIVexlo::instance->gameObject().SetActive(false);
    MainMenuGUIVexlo::instance->gameObject().SetActive(true); // the menu comes back
    for (OffScreenIndicatorZarnik* arrow : arrows)
        EXPECT_FALSE(arrow->parentCanvas->enabled());
}

} // namespace
} // namespace vexlo::testing
