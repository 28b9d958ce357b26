// Steady play allocates nothing per frame: once pools, buffers and caches have grown to the
// scene's size, a frame of the default game scene or of a crowded arena must not allocate.
// These are counts, not timings.
#include "bench/support/allocation_counter.h"
#include "bench/support/arena_scene.h"
#include "bench/support/every_effect.h"
#include "bench/support/steady_state.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/sdk.h"
#include "engine/ui/draw_list.h"
#include "game/core/managers_refs.h"
#include "game/pickups/fever_mode_timer_module.h"
#include "game/replay_view/how_i_died_recorder.h"
#include "game/replay_view/how_i_died_view.h"
#include "game/gui/main_menu_gui_vexlo.h"
#include "game/scenes/game_scene_values.h"
#include "game/scenes/game_scenes.h"
#include "game/shop/shop_items.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/util/fake_list_array_zarnik.h"
#include "game/util/game_sounds.h"

#include <gtest/gtest.h>

#ifdef VEXLO_ALLOC_HAS_APP
#include "app/common/replay_recorder.h"
#endif

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void UnlockEverySkin()
{
    vexlo::ShopItems& shop = *vexlo::ManagersRefs::instance->shopItems;
    for (vexlo::ShopSingleItem& item : shop.shopItemsList)
        item.savedData.isUnlocked = true;
    shop.SaveAllData();
    shop.LoadAllData(false);
}

// Allocations made by `frames` frames of 1/60 s.
long long AllocationsOver(vx::Runtime& runtime, int frames)
{
    const long long before = bench_support::allocations;
    for (int i = 0; i < frames; ++i)
        runtime.Frame(1.0 / 60.0);
    return bench_support::allocations - before;
}

TEST(SteadyPlayAllocations, DefaultSceneFramesAllocateNothing)
{
    vx::Random::InitState(1);
    vx::Runtime runtime;
    ASSERT_TRUE(vexlo::LoadGameSceneForTest(runtime));
    runtime.RunFrames(1800); // buffers reach their size
    bench_support::DoublePools();
    EXPECT_EQ(AllocationsOver(runtime, 600), 0);
    vexlo::ResetStaticGameState();
}

// A front end gathers the cameras and the UI's draw list every frame, on top of the frame
// itself; in the menu, whose texts and fills hold still, that must not allocate either.
TEST(SteadyPlayAllocations, GatheringTheCamerasAndTheUIAllocatesNothing)
{
    vx::Random::InitState(1);
    vx::Runtime runtime;
    ASSERT_TRUE(vexlo::LoadGameSceneForTest(runtime));
    std::vector<vx::UIDrawItem> items;
    std::vector<vx::Camera*> cameras;
    const auto gather = [&] {
        vx::UI::CollectDrawList(items);
        vx::Camera::AllCameras(cameras);
    };
    for (int i = 0; i < 600; ++i) {
        runtime.Frame(1.0 / 60.0);
        gather();
    }
    ASSERT_FALSE(items.empty());
    bench_support::DoublePools();
    long long gathering = 0;
    for (int i = 0; i < 300; ++i) {
        runtime.Frame(1.0 / 60.0);
        const long long before = bench_support::allocations;
        gather();
        gathering += bench_support::allocations - before;
    }
    EXPECT_EQ(gathering, 0);
    vexlo::ResetStaticGameState();
}

// The scene opens on the menu (above); this is the same scene in play, with its HUD,
// scoreboard, pop-ups and the computer snakes' deaths. The player's own death leaves steady
// play for the loss screens, so the player is shielded.
TEST(SteadyPlayAllocations, DefaultScenePlayingAllocatesNothing)
{
    vx::Random::InitState(1);
    vx::Runtime runtime;
    std::string error;
    ASSERT_TRUE(vexlo::LoadPlayingGameSceneForTest(runtime, error)) << error;
    runtime.RunFrames(1);
    std::vector<vexlo::SnakeRefsCore*> snakes;
    runtime.world().FindObjectsOfType(snakes, true);
    for (vexlo::SnakeRefsCore* snake : snakes)
        if (snake->IsLocalPlayer()) snake->SnakeDestroyerModule->isInvincible = true;
    // A player who owns every skin: an unlock is a once-per-skin event with its saves and its
    // notification, not steady play, and the shielded player's score would cross thresholds.
    UnlockEverySkin();
    runtime.RunFrames(2400);
    bench_support::DoublePools();
    // The "how I died" history records every snake in these frames, over its full rings.
    const auto* recorder = runtime.world().FindObjectOfType<vexlo::HowIDiedRecorder>();
    ASSERT_NE(recorder, nullptr);
    ASSERT_EQ(recorder->History().RowCount(), recorder->History().Capacity());
    const float newestBefore = recorder->History().TimeFromNewest(0);
    EXPECT_EQ(AllocationsOver(runtime, 600), 0);
    EXPECT_GT(recorder->History().TimeFromNewest(0), newestBefore + 9.0f) << "it kept recording";
    vexlo::ResetStaticGameState();
}

// The same scene in play with every effect at once: fever's beam and waves, every snake's
// eating pulse, computer snakes' death waves and bursts, pooled star and dust bursts and poofs.
TEST(SteadyPlayAllocations, DefaultSceneWithEveryEffectAllocatesNothing)
{
    vx::Random::InitState(1);
    vx::Runtime runtime;
    std::string error;
    ASSERT_TRUE(vexlo::LoadPlayingGameSceneForTest(runtime, error)) << error;
    runtime.RunFrames(1);
    UnlockEverySkin();
    vexlo::ManagersRefs& refs = *vexlo::ManagersRefs::instance;
    bench_support::StartEveryEffect(runtime.world(), refs);
    runtime.RunFrames(2400);
    ASSERT_NE(refs.feverModeTimerModule, nullptr);
    EXPECT_TRUE(refs.feverModeTimerModule->IsFeverModeActive());
    bench_support::DoublePools();
    EXPECT_EQ(AllocationsOver(runtime, 600), 0);
    vexlo::ResetStaticGameState();
}

// The "how I died" replay open over the loss screen: its snakes, marks and clock move every
// frame; once open it allocates nothing either.
TEST(SteadyPlayAllocations, AnOpenHowIDiedReplayAllocatesNothing)
{
    vx::Random::InitState(1);
    vx::SdkConfig config;
    config.rewardedAvailable = false; // no second chance: the death goes to the loss screen
    vx::Sdk::Configure(config);
    vx::Runtime runtime;
    std::string error;
    ASSERT_TRUE(vexlo::LoadPlayingGameSceneForTest(runtime, error)) << error;
    runtime.RunFrames(600);
    vexlo::ManagersRefs& refs = *vexlo::ManagersRefs::instance;
    vexlo::SnakeRefsCore* killer = refs.snakesList.front() == refs.localPlayer ? refs.snakesList.back()
                                                                              : refs.snakesList.front();
    vexlo::SnakeDestroyerModule& player = *refs.localPlayer->SnakeDestroyerModule;
    player.CancelInvinsible();
    player.DestroySnakeAndRespawnPlayerActions(false, killer);
    runtime.RunFrames(2);
    auto* view = runtime.world().FindObjectOfType<vexlo::HowIDiedView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Open());
    runtime.RunFrames(700); // a whole turn of the replay and its hold
    bench_support::DoublePools();
    EXPECT_EQ(AllocationsOver(runtime, 600), 0);
    EXPECT_TRUE(view->IsOpen());
    vexlo::ResetStaticGameState();
    vx::Sdk::Reset();
}

#ifdef VEXLO_ALLOC_HAS_APP
// A game being recorded as a replay while a finger steers every frame: the recorder's lines
// are built in buffers it keeps, so recording adds no allocation to what the same frames make
// without it (a steering touch itself costs the input path a little).
TEST(SteadyPlayAllocations, RecordingAReplayAddsNoAllocation)
{
    vx::Random::InitState(1);
    vx::Runtime runtime;
    std::string error;
    ASSERT_TRUE(vexlo::LoadPlayingGameSceneForTest(runtime, error)) << error;
    char path[] = "/tmp/vexlo-alloc-replay-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const vexlo::app::ReplayDevice device{vx::Screen::width(), vx::Screen::height(), vx::Screen::dpi(), 0, true,
                                          true, vx::Screen::safeArea()};
    int frame = 0;
    auto frames = [&](int count, vexlo::app::ReplayRecorder* recorder) {
        const long long before = bench_support::allocations;
        for (int i = 0; i < count; ++i, ++frame) {
            // A finger moving about the joystick's place, as a player steers.
            const float x = 540.0f + float((frame * 7) % 200), y = 600.0f + float((frame * 3) % 150);
            vx::Input::FeedTouch(1, {x, y}, frame == 0 ? vx::TouchPhase::Began : vx::TouchPhase::Moved);
            if (recorder) recorder->BeforeFrame(frame, 1.0 / 60.0, device, false);
            runtime.Frame(1.0 / 60.0);
            if (recorder) recorder->AfterFrame();
        }
        return bench_support::allocations - before;
    };
    frames(1, nullptr);
    std::vector<vexlo::SnakeRefsCore*> snakes;
    runtime.world().FindObjectsOfType(snakes, true);
    for (vexlo::SnakeRefsCore* snake : snakes)
        if (snake->IsLocalPlayer()) snake->SnakeDestroyerModule->isInvincible = true;
    UnlockEverySkin();
    frames(2400, nullptr);
    bench_support::DoublePools();
    const long long unrecorded = frames(600, nullptr);
    EXPECT_EQ(unrecorded, 0) << "a steering finger allocates in steady play";
    {
        vexlo::app::ReplayRecorder recorder;
        ASSERT_TRUE(recorder.Open(path, {"--seed=1"}, std::nullopt, error)) << error;
        recorder.SetStartDevice(device);
        frames(600, &recorder);
        EXPECT_EQ(frames(600, &recorder), unrecorded);
        EXPECT_TRUE(recorder.Error().empty()) << recorder.Error();
    }
    std::remove((std::string(path) + ".part").c_str());
    std::remove(path);
    vx::Input::Reset(); // the steering finger is still down
    vexlo::ResetStaticGameState();
}
#endif

// The shop open over the menu, a locked skin browsed: its video button, spinner and key reader
// poll every frame.
TEST(SteadyPlayAllocations, OpenShopFramesAllocateNothing)
{
    vx::Random::InitState(1);
    vx::Runtime runtime;
    ASSERT_TRUE(vexlo::LoadGameSceneForTest(runtime));
    runtime.RunFrames(2);
    ASSERT_NE(vexlo::MainMenuGUIVexlo::instance, nullptr);
    vexlo::MainMenuGUIVexlo::instance->ShowShopButtonActions();
    vexlo::ShopItems& shop = *vexlo::ManagersRefs::instance->shopItems;
    shop.SetTemporarySelectedItem(&shop.shopItemsList.back());
    runtime.RunFrames(1800);
    bench_support::DoublePools();
    EXPECT_EQ(AllocationsOver(runtime, 600), 0);
    vexlo::ResetStaticGameState();
}

// A fever running under the fever cohort: the gauge drains and its ring eases every frame, the
// glow follows the head and the pulse ticks. Its start (texts, tweens, timers) is an event, not
// steady play, and an earlier fever has grown what it needs.
TEST(SteadyPlayAllocations, FeverFramesAllocateNothing)
{
    vx::Random::InitState(1);
    vx::SdkConfig config;
    config.cohort = "FeverV1";
    vx::Sdk::Configure(config);
    vx::Runtime runtime;
    std::string error;
    ASSERT_TRUE(vexlo::LoadPlayingGameSceneForTest(runtime, error)) << error;
    runtime.RunFrames(2);
    vexlo::ManagersRefs& refs = *vexlo::ManagersRefs::instance;
    ASSERT_NE(refs.feverModeTimerModule, nullptr);
    vexlo::FeverModeTimerModule& fever = *refs.feverModeTimerModule;
    vexlo::SnakeRefsCore& player = *refs.localPlayer;
    UnlockEverySkin();
    for (int round = 0; round < 2; ++round) {
        // The end of a fever leaves a short shield; the player's death is not steady play.
        fever.CancelFeverMode();
        player.SnakeDestroyerModule->MakeInvinsibleFor(1e9f);
        runtime.RunFrames(900);
        // Only the gauge may end this fever inside the window: kills keep it topped up.
        fever.AddSeconds(fever.maxSeconds);
        ASSERT_TRUE(fever.IsFeverModeActive());
        runtime.RunFrames(60); // the show tweens, the "Hyper !" text and the camera move settle
    }
    bench_support::DoublePools();
    EXPECT_EQ(AllocationsOver(runtime, 240), 0);
    EXPECT_TRUE(fever.IsFeverModeActive());
    vexlo::ResetStaticGameState();
    vx::Sdk::Reset();
}

TEST(SteadyPlayAllocations, ArenaWithDeathsAndRespawnsAllocatesNothing)
{
    bench_support::Arena arena(bench_support::ArenaSetup{});
    // The computer snakes kill, die and respawn; the player's death ends the game (the loss
    // screen and its texts), which is not steady play, so the player is shielded.
    std::vector<vexlo::SnakeRefsCore*> snakes;
    arena.runtime.world().FindObjectsOfType(snakes, true);
    for (vexlo::SnakeRefsCore* snake : snakes)
        if (snake->IsLocalPlayer()) snake->SnakeDestroyerModule->isInvincible = true;
    arena.runtime.RunFrames(2400);
    bench_support::DoublePools();
    EXPECT_EQ(AllocationsOver(arena.runtime, 600), 0);
}

TEST(SteadyPlayAllocations, StressArenaFramesAllocateNothing)
{
    bench_support::ArenaSetup setup;
    setup.snakes = 60;
    setup.parts = 300;
    setup.orbs = 2000;
    setup.radius = 150;
    setup.deaths = false;
    bench_support::Arena arena(setup);
    arena.runtime.RunFrames(900); // every snake has eaten (its eating burst sizes its emitter once)
    EXPECT_EQ(AllocationsOver(arena.runtime, 300), 0);
}

// Every pooled game sound started every frame (more than the pool holds, so sources are
// reused while they play), and a ring of positions written and read.
TEST(SteadyPlayAllocations, SoundsAndTheRingListAllocateNothing)
{
    vx::Random::InitState(1);
    vx::Runtime runtime;
    ASSERT_TRUE(vexlo::LoadGameSceneForTest(runtime));
    vexlo::FakeListArrayVector3Zarnik trail(30);
    const auto frame = [&](int i) {
        for (vexlo::GameSound s : {vexlo::GameSound::Eat, vexlo::GameSound::Kill, vexlo::GameSound::Death,
                                   vexlo::GameSound::Coin, vexlo::GameSound::StreakCoin, vexlo::GameSound::Button,
                                   vexlo::GameSound::Countdown})
            vexlo::PlayGameSound(s);
        trail.AddItem(vx::Vector3(float(i), 0, 0));
        runtime.Frame(1.0 / 60.0);
        return trail.GetItemBeforeLast().x;
    };
    for (int i = 0; i < 1800; ++i) // the scene's buffers reach their size, as above
        frame(i);
    bench_support::DoublePools();
    const long long before = bench_support::allocations;
    float sum = 0;
    for (int i = 0; i < 300; ++i)
        sum += frame(i);
    EXPECT_EQ(bench_support::allocations - before, 0);
    EXPECT_GT(sum, 0);
    vexlo::ResetStaticGameState();
}

} // namespace
