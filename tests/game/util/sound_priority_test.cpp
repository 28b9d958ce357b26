// Important sounds by priority, the rotating pool, the unlock sound and the mute button, on
// plain sources in a bare runtime.

#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/scenes/game_scenes.h"
#include "game/shop/shop_items.h"
#include "game/util/music_button.h"
#include "game/util/sfx_collection_2d.h"
#include "game/util/shop_items_sfx_singleton.h"
#include "game/util/tessel_priority.h"
#include "game/util/tessel_sfx.h"

#include <gtest/gtest.h>

#include <string>

namespace vexlo {
namespace {

// Builds audio sources by hand in a bare runtime and checks who may sound when several ask at
// once. Important sounds go through static functions that remember the last source and its
// priority, so they work without a service object; pooled sounds need a service with a list of
// sources to rotate through. The unlock sound and the mute button are tested on top of these. Tone
// lengths are chosen against simulated time, so whether a sound is still playing depends on how
// many frames a test has run.
class SoundPriority : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The remembered important sound and the listener volume are static, so both are reset
        // between tests. This runs while the runtime member still exists, since members are
        // destroyed after TearDown.
        ResetStaticGameState();
        vx::AudioListener::ResetGlobals();
    }
    /// A source with a tone of `seconds`, named for its clip.
    vx::AudioSource& Source(const std::string& name, float seconds = 1)
    {
        auto& s = runtime.world().CreateObject(name).AddComponent<vx::AudioSource>();
        // Keeps the source silent until a test plays it; otherwise the isPlaying checks could see
        // a sound that nobody asked for.
        s.playOnAwake = false;
        vx::SynthParams p;
        p.duration = seconds;
        s.clip = vx::AudioClip::Synthesize(name, p);
        return s;
    }
    TesselSFX& Service(int poolSize)
    {
        auto& sfx = runtime.world().CreateObject("SFX").AddComponent<TesselSFX>();
        for (int i = 0; i < poolSize; ++i) {
            auto& s =
                runtime.world().CreateObject("Pool" + std::to_string(i)).AddComponent<vx::AudioSource>();
            s.playOnAwake = false;
            // The pool keeps the order of creation, which the rotation test relies on when it
            // reads sources by index.
            sfx.audioSourcesPool.push_back(&s);
        }
        return sfx;
    }
    // The conversion to int cuts off the fraction, so half a frame is added first: 0.6 seconds
    // gives 36 frames even if the product lands just below 36.
    void Seconds(double s) { runtime.RunFrames(int(s * 60 + 0.5), 1.0 / 60); }

    // Declared before the runtime, so the capture is built first and destroyed last and also sees
    // what the runtime logs while starting and closing.
    vx::LogCapture log;
    vx::Runtime runtime;
};

TEST_F(SoundPriority, AHigherPriorityCutsALowerOneAndAnEqualOrLowerOneIsRefused)
{
    vx::AudioSource& flag = Source("Flag");
    vx::AudioSource& veryHigh = Source("VeryHigh");
    vx::AudioSource& other = Source("Other");

    EXPECT_FALSE(TesselSFX::IsPreviousImportantAudioSourcePlaying());
    // -1 is the priority reported before any important sound has been played.
    EXPECT_EQ(TesselSFX::previousPriority(), -1);
    EXPECT_TRUE(TesselSFX::TryPlayImportantSFX(flag, TesselPriority::HIGHSCORE));
    EXPECT_TRUE(TesselSFX::IsPreviousImportantAudioSourcePlaying());
    EXPECT_TRUE(TesselSFX::TryPlayImportantSFX(veryHigh, TesselPriority::VERY_HIGH));
    EXPECT_FALSE(flag.isPlaying()) << "the lower sound is stopped";
    EXPECT_TRUE(veryHigh.isPlaying());
    EXPECT_EQ(TesselSFX::previousPriority(), 40);

    // A refused request must have no effect on either side: the new source stays silent and the
    // playing one goes on.
    EXPECT_FALSE(TesselSFX::TryPlayImportantSFX(other, TesselPriority::HIGHSCORE));
    EXPECT_FALSE(TesselSFX::TryPlayImportantSFX(other, TesselPriority::VERY_HIGH)) << "equal: the first wins";
    EXPECT_FALSE(other.isPlaying());
    EXPECT_TRUE(veryHigh.isPlaying());
}

TEST_F(SoundPriority, AFinishedImportantSoundNeverBlocksAndADestroyedOneIsForgotten)
{
    vx::AudioSource& unlock = Source("Unlock", 0.5f);
    vx::AudioSource& low = Source("Low");
    ASSERT_TRUE(TesselSFX::TryPlayImportantSFX(unlock, TesselPriority::MILLION));
    // The tone lasts 0.5 seconds, so it has ended by itself. Its high priority must then no longer
    // count, and even LOW is accepted.
    Seconds(0.6);
    EXPECT_FALSE(TesselSFX::IsPreviousImportantAudioSourcePlaying());
    EXPECT_TRUE(TesselSFX::TryPlayImportantSFX(low, TesselPriority::LOW));

    // The tracked source goes with its object; the record must not reach for it.
    vx::Destroy(low.gameObject());
    // The tone lasts a full second and a tenth has passed, so it is the destruction, not the end
    // of the clip, that makes the record report nothing playing.
    Seconds(0.1);
    EXPECT_FALSE(TesselSFX::IsPreviousImportantAudioSourcePlaying());
    EXPECT_TRUE(TesselSFX::TryPlayImportantSFX(Source("Next"), TesselPriority::LOW));
}

TEST_F(SoundPriority, ThePoolRotatesAndCopiesTheTargetsSettings)
{
    TesselSFX& sfx = Service(3);
    // Five seconds long and played on a source outside the pool, so it must still be sounding
    // after all the pooled sounds below.
    vx::AudioSource& important = Source("Important", 5);
    ASSERT_TRUE(TesselSFX::TryPlayImportantSFX(important, TesselPriority::NEW_CHARACTER));
    // Five sounds over three sources use 0, 1, 2 and then 0, 1 again, which leaves source 2 as the
    // next in turn for the direct clip further down.
    const int expected[] = {0, 1, 2, 0, 1};
    for (int i = 0; i < 5; ++i) {
        vx::AudioSource& target = Source("Coin" + std::to_string(i));
        // A different volume for each sound shows that a reused source is overwritten: source 0
        // gets 0.1 first and 0.4 on the second round.
        target.volume = 0.1f * float(i + 1);
        target.pitch = 1.5f;
        target.spatialBlend = 0.25f;
        target.outputMixerGroup = "SFX";
        sfx.PlayAudioClipFromAudioSource(target);
        const vx::AudioSource& used = *sfx.audioSourcesPool[size_t(expected[i])];
        EXPECT_EQ(used.clip, target.clip) << "sound " << i;
        EXPECT_FLOAT_EQ(used.volume, target.volume);
        EXPECT_FLOAT_EQ(used.pitch, 1.5f);
        EXPECT_FLOAT_EQ(used.spatialBlend, 0.25f);
        EXPECT_EQ(used.outputMixerGroup, "SFX");
        EXPECT_TRUE(used.isPlaying());
        EXPECT_FALSE(target.isPlaying()) << "the target only lends its settings";
    }
    EXPECT_TRUE(important.isPlaying()) << "pooled sounds never stop the important one";

    sfx.defaultAudioMixerGroup = "UI";
    // A bare clip has no target to copy from: volume and pitch come from the arguments, the mixer
    // group from the service's default, and the spatial blend is 0. Source 2 last held a blend of
    // 0.25 and the group \"SFX\", so leftovers would show.
    sfx.PlayAudioClip(vx::AudioClip::Synthesize("Direct", vx::SynthParams{}), 0.5f, 2);
    const vx::AudioSource& third = *sfx.audioSourcesPool[2];
    EXPECT_EQ(third.clip->name(), "Direct");
    EXPECT_FLOAT_EQ(third.volume, 0.5f);
    EXPECT_FLOAT_EQ(third.pitch, 2);
    EXPECT_EQ(third.spatialBlend, 0);
    EXPECT_EQ(third.outputMixerGroup, "UI");
}

TEST_F(SoundPriority, AnEmptyPoolLogsTheErrorAndPlaysNothing)
{
    TesselSFX& sfx = Service(0);
    vx::AudioSource& target = Source("Coin");
    sfx.PlayAudioClipFromAudioSource(target);
    sfx.PlayAudioClip(target.clip, 1, 1);
    // Both ways into the pool check for the empty list themselves, so the two calls log two
    // errors.
    EXPECT_EQ(log.Count(vx::LogLevel::Error), 2);
    EXPECT_TRUE(log.ContainsError("no audio sources in Tessel sfx "));
    EXPECT_TRUE(runtime.System<vx::AudioSystem>().Voices().empty());
}

TEST_F(SoundPriority, TwoUnlocksInOneMomentSoundOnceAndALaterCopyStaysDeaf)
{
    auto& collection = runtime.world().CreateObject("Collection").AddComponent<SFXCollection2D>();
    collection.newCharacter = &Source("NewCharacter");
    auto& first = runtime.world().CreateObject("UnlockSound").AddComponent<ShopItemsSFXSingleton>();
    // The first instance keeps the role, and the copy is already disabled when AddComponent
    // returns, before any frame has run.
    auto& copy = runtime.world().CreateObject("UnlockSound2").AddComponent<ShopItemsSFXSingleton>();
    EXPECT_EQ(ShopItemsSFXSingleton::instance, &first);
    EXPECT_FALSE(copy.enabled());

    // No frame passes between the two events, so the second arrives while the first sound still
    // plays. At equal priority it is refused, and one name is recorded.
    ShopItems::UnlockedNewItem.Raise(nullptr);
    ShopItems::UnlockedNewItem.Raise(nullptr);
    EXPECT_EQ(runtime.System<vx::AudioSystem>().TakeStartedClipNames(),
              std::vector<std::string>{"NewCharacter"});
    EXPECT_EQ(TesselSFX::previousPriority(), TesselPriority::NEW_CHARACTER);
}

TEST_F(SoundPriority, TheMuteButtonTogglesTheListenerVolumeAndItsImage)
{
    auto make = [&] {
        vx::GameObject& g = runtime.world().CreateObject("Music");
        auto& image = g.AddComponent<vx::Image>();
        auto& button = g.AddComponent<MusicButton>();
        button.imageMine = &image;
        button.Awake(); // the image was set after the wake, as a scene's data is
        return &button;
    };
    // An in-between volume shows that a button reads anything above zero as on and does not write
    // the volume while waking.
    vx::AudioListener::SetVolume(0.6f);
    MusicButton& music = *make();
    EXPECT_TRUE(music.isMusicOn);
    EXPECT_FLOAT_EQ(vx::AudioListener::volume(), 0.6f) << "waking keeps the volume it found";
    EXPECT_EQ(music.imageMine->sprite, music.musicOn);

    music.ToggleMusic();
    EXPECT_FALSE(music.isMusicOn);
    EXPECT_EQ(vx::AudioListener::volume(), 0);
    EXPECT_EQ(music.imageMine->sprite, music.musicOff);

    // A second button (the pause screen's) wakes into the muted state, and follows the first.
    MusicButton& other = *make();
    EXPECT_FALSE(other.isMusicOn);
    EXPECT_EQ(other.imageMine->sprite, other.musicOff);
    music.ToggleMusic();
    // Switching on sets full volume; the 0.6 from before the mute is not remembered.
    EXPECT_FLOAT_EQ(vx::AudioListener::volume(), 1);
    EXPECT_EQ(music.imageMine->sprite, music.musicOn);
    // One frame is run because the second button picks up the change during its update, while the
    // pressed button shows it at once.
    Seconds(1.0 / 60);
    EXPECT_TRUE(other.isMusicOn);
    EXPECT_EQ(other.imageMine->sprite, other.musicOn);
}

} // namespace
} // namespace vexlo
