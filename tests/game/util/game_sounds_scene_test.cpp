// The game's sounds in the real game scene: each moment starts its own sound through the
// sound service, a crowd of them never mixes past full scale, and the mute button is on the
// menu and the pause screen.

#include "tests/game/game_scene_fixture.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/pickups/io_eatable_object.h"
#include "game/scenes/levels_builder.h"
#include "game/score/ol_score_coin.h"
#include "game/shop/shop_items.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_collision.h"
#include "game/util/game_sounds.h"
#include "game/util/music_button.h"
#include "game/util/sfx_collection_2d.h"
#include "game/util/tessel_priority.h"
#include "game/util/tessel_sfx.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vexlo::testing {
namespace {

// Runs the real game scene and checks which sounds its events start, from which sources, and how
// loud they are together. A test loads the scene, causes a moment by pressing a button or by
// calling the snake, coin or shop code directly, and then reads the clip names that the audio
// system recorded as started. Source, gain and samples come from the list of current voices
// instead. Most moments are caused without stepping a frame in between, so the order of calls
// inside a test decides what counts as simultaneous.
class GameSounds : public GameScene
{
protected:
    void TearDown() override
    {
        GameScene::TearDown();
        // The listener volume is global and outlives the scene. Without this, a mute test that
        // fails halfway would leave later tests muted.
        vx::AudioListener::ResetGlobals();
    }
    vx::AudioSystem& audio() { return vx::AudioSystem::Current(); }
    // Taking the names empties the record, so a second call reports what has started since the
    // first. A bare call before a measured step throws away earlier starts.
    std::vector<std::string> Started() { return audio().TakeStartedClipNames(); }
    static int CountOf(const std::vector<std::string>& names, const std::string& name)
    {
        return int(std::count(names.begin(), names.end(), name));
    }
    /// Active orbs lying in the arena.
    std::vector<IOEatableObject*> Orbs()
    {
        std::vector<IOEatableObject*> orbs;
        runtime->world().FindObjectsOfType(orbs);
        return orbs;
    }
    void Eat(IOEatableObject& orb)
    {
        // Hands the orb's collider straight to the collision code of the player's head, so a test
        // needs no steering and no physics contact to feed it.
        playerHead().gameObject().GetComponentInChildren<SnakeHeadCollision>()->HandleContact(
            nullptr, *orb.colliderMine);
    }
    /// The first computer snake (the roster is ranked by points, so found by type).
    SnakeRefsCore& Computer()
    {
        for (SnakeRefsCore* s : refs().snakesList)
            if (s->IsAI()) return *s;
        // ADD_FAILURE marks the test as failed but does not leave the function, so a valid snake
        // still has to be returned.
        ADD_FAILURE() << "no computer snake";
        return player();
    }
    /// Two skins still locked, in shop order.
    std::vector<ShopSingleItem*> LockedSkins()
    {
        std::vector<ShopSingleItem*> locked;
        // The pointers lead into the shop's own list, so they stay good just as long as its items
        // are not moved. The search is made afresh at every call and skips skins unlocked since.
        for (ShopSingleItem& item : refs().shopItems->shopItemsList)
            if (!item.savedData.isUnlocked && locked.size() < 2) locked.push_back(&item);
        return locked;
    }
    template <class Coin> Coin& MakeCoin(vx::AudioSource* sound)
    {
        auto& coin = runtime->world().CreateObject("Coin").AddComponent<Coin>();
        coin.showScoreUp = false;
        // The two coin types keep their source in differently named fields. Since the choice is
        // made at compile time, the branch for the other type is dropped and need not compile for
        // this one.
        if constexpr (std::is_same_v<Coin, OLScoreCoin>)
            coin.sfxAudioSource = sound;
        else
            coin.optionalAudioSource = sound;
        return coin;
    }
    /// Whether the newest voice of `clip` plays from one of the pool's sources.
    bool PlayedThroughThePool(const std::string& clip)
    {
        const auto& pool = TesselSFX::instance->audioSourcesPool;
        // Walking from the back takes the last entry as the newest, so an older voice with the
        // same clip name cannot decide the answer.
        for (auto v = audio().Voices().rbegin(); v != audio().Voices().rend(); ++v)
            if (v->clip->name() == clip) return std::find(pool.begin(), pool.end(), v->source) != pool.end();
        // False means either a source outside the pool or no voice with that clip at all. Callers
        // tell the two apart by also counting the started names.
        return false;
    }
};

TEST_F(GameSounds, EachGameMomentStartsItsOwnSound)
{
    LoadWaiting(1);
    Step(2);
    ASSERT_NE(TesselSFX::instance, nullptr);
    ASSERT_NE(SFXCollection2D::instance, nullptr);
    SFXCollection2D& sounds = *SFXCollection2D::instance;
    runtime->world().Find("PlayButton")->GetComponent<vx::Button>()->Press();
    Step(1);
    const std::vector<std::string> atPlay = Started();
    EXPECT_EQ(CountOf(atPlay, "Button"), 1) << "the play button clicks";
    EXPECT_EQ(CountOf(atPlay, "Countdown"), 1) << "the first second of \"Ready?\"";
    // The count runs for three seconds: one \"Countdown\" was taken above with the click, and
    // these three seconds must bring the other two. Play has begun afterwards, which the moments
    // below need.
    StepSeconds(3);
    EXPECT_EQ(CountOf(Started(), "Countdown"), 2) << "and its two other seconds";
    ASSERT_FALSE(Orbs().empty());
    // The table below calls front() on the orbs and expects a double unlock, so too few orbs or
    // locked skins must end the test here.
    ASSERT_EQ(LockedSkins().size(), 2u);

    // The actions are stored as functions, so orbs, snakes and skins are looked up when a row
    // runs, after the rows before it have had their effect. The player's death comes last because
    // the eating and killing rows use the living player.
    const struct
    {
        const char* moment;
        std::function<void()> act;
        const char* clip;
        bool pooled;
    } moments[] = {
        // All in one frame: a frame of play between them could end the player's game early.
        {"the player eats an orb", [&] { Eat(*Orbs().front()); }, "Eat", true},
        {"the player kills",
         [&] { Computer().SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(true, &player()); },
         "Kill", true},
        {"a coin", [&] { MakeCoin<OLScoreCoin>(sounds.coin).TryCollect("Player"); }, "Coin", true},
        {"a streak coin", [&] { MakeCoin<OLScoreStreakCoin>(sounds.streakCoin).TryCollect("Player"); },
         "StreakCoin", true},
        {"two skins unlocked at once",
         [&] {
             // LockedSkins() is evaluated once before the loop starts, so unlocking the first skin
             // does not change which second one is visited. Both unlocks together must give a
             // single \"NewCharacter\".
             for (ShopSingleItem* item : LockedSkins())
                 refs().shopItems->UnlockItemNoSave(item);
         },
         "NewCharacter", false},
        {"the player dies",
         [&] { player().SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(true, nullptr); }, "Death",
         true},
    };
    for (const auto& m : moments) {
        // Drops whatever earlier rows started, so that the count below belongs to this row alone.
        Started();
        m.act();
        const std::vector<std::string> names = Started();
        EXPECT_EQ(CountOf(names, m.clip), 1) << m.moment;
        // The unlock sound is the one row expected outside the pool, because it goes through the
        // important-sound path and plays on its own source.
        EXPECT_EQ(PlayedThroughThePool(m.clip), m.pooled) << m.moment;
    }
}

TEST_F(GameSounds, AButtonACohortBuildsOnTheFirstFrameClicksToo)
{
    LoadWaiting(0);
    // What the levels cohort's step does on the first frame.
    LevelsBuilder::SwitchOnLevelsMode(vx::CurrentWorld(), refs());
    Step(2);
    std::vector<vx::Button*> buttons;
    // The second argument asks for inactive objects too; the button sought here sits on a screen
    // that is still hidden.
    runtime->world().FindObjectsOfType(buttons, true);
    auto tap = std::find_if(buttons.begin(), buttons.end(),
                            [](vx::Button* b) { return b->gameObject().name() == "TapToContinueButton"; });
    ASSERT_NE(tap, buttons.end());
    (*tap)->transform().root().gameObject().SetActive(true); // its screen shown
    Started();
    ASSERT_TRUE((*tap)->Press());
    // Compares the whole list, so a second click or any other sound started by the press would
    // fail as well.
    EXPECT_EQ(Started(), std::vector<std::string>{"Button"});
}

TEST_F(GameSounds, AClusterOfOrbsEatenInOneFrameSoundsAtMostTheCap)
{
    LoadWaiting(0);
    PressPlay();
    Step(30);
    std::vector<IOEatableObject*> orbs = Orbs();
    ASSERT_GE(orbs.size(), 5u);
    Started();
    // No frame passes between the five meals, so they share one frame's allowance. The exact
    // comparison below needs a cap of at most five.
    for (size_t i = 0; i < 5; ++i)
        Eat(*orbs[i]);
    EXPECT_EQ(CountOf(Started(), "Eat"), kMaxStartsPerFrame);
    Step(1);
    // Searches the world again, because the earlier list still holds the orbs that have just been
    // eaten.
    Eat(*Orbs().front());
    EXPECT_EQ(CountOf(Started(), "Eat"), 1) << "the next frame sounds again";
}

TEST_F(GameSounds, TheGamesSoundsAreDistinctAndTheirWorstCaseMixStaysWithinFullScale)
{
    LoadWaiting(0);
    Step(1);
    SFXCollection2D& sounds = *SFXCollection2D::instance;
    const GameSound all[] = {GameSound::Eat,       GameSound::Kill,        GameSound::Death,
                             GameSound::Coin,      GameSound::StreakCoin,  GameSound::Button,
                             GameSound::Countdown, GameSound::NewCharacter};
    vx::AudioSource* loudest = nullptr;
    for (GameSound a : all) {
        vx::AudioSource* s = sounds.SourceOf(a);
        ASSERT_TRUE(s && s->clip) << ClipNameOf(a);
        EXPECT_LE(s->clip->peak(), 1.0f);
        EXPECT_LT(s->clip->length(), 1.5f) << "short sounds";
        for (GameSound b : all) {
            if (a == b) continue;
            // Compares the sample data and not the clip names, so two sounds made from the same
            // recipe under different names are caught.
            EXPECT_NE(s->clip->samples(), sounds.SourceOf(b)->clip->samples()) << ClipNameOf(a);
        }
        // Loudness is clip peak times source volume, as a loud clip on a quiet source may not be
        // the worst. NewCharacter is left out because it does not play through the pool.
        if (a != GameSound::NewCharacter &&
            (!loudest || s->clip->peak() * s->volume > loudest->clip->peak() * loudest->volume))
            loudest = s;
    }

    // The worst case: every pool source on the loudest pooled sound, in phase, and the unlock
    // sound on top, at full listener volume.
    for (size_t i = 0; i < TesselSFX::instance->audioSourcesPool.size(); ++i)
        TesselSFX::instance->PlayAudioClipFromAudioSource(*loudest);
    ASSERT_TRUE(TesselSFX::TryPlayImportantSFX(*sounds.newCharacter, TesselPriority::NEW_CHARACTER));
    const std::vector<vx::AudioVoice>& voices = audio().Voices();
    // One voice for each pool source plus the unlock sound gives 11, which means a pool of ten.
    // All were started without a step in between, so they overlap from their first sample.
    ASSERT_EQ(voices.size(), 11u);
    float peaks = 0;
    size_t longest = 0;
    for (const vx::AudioVoice& v : voices) {
        peaks += v.clip->peak() * vx::AudioSystem::Gain(v);
        longest = std::max(longest, size_t(v.clip->sampleCount()));
    }
    // The sum of the single peaks is the highest level the mix could reach. If it were not above
    // 1, the full-scale check below would pass without the master gain doing anything.
    ASSERT_GT(peaks, 1.0f) << "without the master gain this mix would clip";
    const float master = vx::AudioSystem::MixScale(voices);
    float mixPeak = 0;
    // Adds the voices sample by sample as if all began at index 0. A clip shorter than the longest
    // one simply adds nothing past its end.
    for (size_t n = 0; n < longest; ++n) {
        float sum = 0;
        for (const vx::AudioVoice& v : voices)
            if (n < v.clip->samples().size()) sum += v.clip->samples()[n] * vx::AudioSystem::Gain(v) * master;
        mixPeak = std::max(mixPeak, std::fabs(sum));
    }
    EXPECT_LE(mixPeak, 1.0f);
    EXPECT_GT(mixPeak, 0.5f) << "the crowd is turned down, not silenced";
}

TEST_F(GameSounds, TheMuteButtonsSitOnTheMenuAndThePauseScreenAndSilenceEverything)
{
    LoadWaiting(0);
    Step(1);
    vx::GameObject* menuButton = runtime->world().Find("MusicButton");
    ASSERT_NE(menuButton, nullptr);
    std::vector<MusicButton*> buttons;
    runtime->world().FindObjectsOfType(buttons, true);
    // The search also returns the button of the hidden pause screen. The checks below rely on the
    // order found: index 0 for the menu, index 1 for the pause screen.
    ASSERT_EQ(buttons.size(), 2u);
    for (MusicButton* b : buttons)
        EXPECT_EQ(b->imageMine->sprite, "SpeakerOn") << b->gameObject().name();
    EXPECT_EQ(buttons[1]->gameObject().name(), "PauseMusicButton");

    menuButton->GetComponent<vx::Button>()->Press();
    EXPECT_EQ(vx::AudioListener::volume(), 0);
    EXPECT_EQ(buttons[0]->imageMine->sprite, "SpeakerOff");
    // A muted game still starts the sound; what must be zero is the gain of its voices.
    PlayGameSound(GameSound::Coin);
    for (const vx::AudioVoice& v : audio().Voices())
        EXPECT_EQ(vx::AudioSystem::Gain(v), 0) << v.clip->name();
    menuButton->GetComponent<vx::Button>()->Press();
    EXPECT_EQ(vx::AudioListener::volume(), 1);
    // Nothing has taken the started names since before the first press, so the muting and the
    // unmuting click are both in the list. The first one is counted although it was silent.
    EXPECT_EQ(CountOf(Started(), "Button"), 2) << "the click follows the button's action";
}

} // namespace
} // namespace vexlo::testing
