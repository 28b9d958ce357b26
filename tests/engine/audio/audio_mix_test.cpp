// Layered clips, mixer groups, the master gain that keeps a crowd of voices from clipping,
// and the record of started sounds the state dump reads.
#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Without attack or decay a square wave stands at full volume from the first sample to the last,
// so tests can check single samples. At 8000 samples per second, 0.1 s is 800 samples.
vx::SynthParams Tone(vx::Waveform wave, float volume, float duration)
{
    vx::SynthParams p;
    p.wave = wave;
    p.volume = volume;
    p.duration = duration;
    p.attack = 0;
    p.decay = 0;
    p.sampleRate = 8000;
    return p;
}

TEST(AudioClipLayers, LayersSumAtTheirStartsAndALoudSumIsScaledToFullScale)
{
    const auto clip =
        vx::AudioClip::SynthesizeLayers("Two", {{Tone(vx::Waveform::Square, 0.25f, 0.1f), 0},
                                                {Tone(vx::Waveform::Square, 0.25f, 0.1f), 0.05f}});
    ASSERT_EQ(clip->frequency(), 8000);
    // The second layer starts at sample 400 and ends at 1200. Sample 100 lies before it and sample
    // 1100 after the first layer's end at 800, while samples 400 to 799 hold both and reach 0.5.
    EXPECT_EQ(clip->sampleCount(), 1200);                     // 0.05 s offset + 0.1 s
    EXPECT_FLOAT_EQ(std::fabs(clip->samples()[100]), 0.25f);  // first layer alone
    EXPECT_FLOAT_EQ(std::fabs(clip->samples()[1100]), 0.25f); // second layer alone
    EXPECT_FLOAT_EQ(clip->peak(), 0.5f);                      // both square waves in phase

    vx::LogCapture log;
    const auto loud = vx::AudioClip::SynthesizeLayers(
        "Loud", {{Tone(vx::Waveform::Square, 0.8f, 0.1f), 0}, {Tone(vx::Waveform::Square, 0.8f, 0.1f), 0}});
    // The two layers add up to 1.6, so the clip is scaled down until its peak is 1, and the log
    // names it.
    EXPECT_FLOAT_EQ(loud->peak(), 1.0f);
    EXPECT_TRUE(log.Contains("Loud"));
}

TEST(AudioClipLayers, TheTableReadsLayersAndNamesABadOne)
{
    vx::LogCapture log;
    const int added = vx::AudioClips::LoadSynthTable(
        R"({"clips": [{"name": "Chord", "layers": [{"wave": "sine"}, {"wave": "noise", "start": 0.1}]},
                      {"name": "Empty", "layers": []},
                      {"name": "Broken", "layers": [{"wave": "sine"}, {"duration": -1}]}]})",
        "t.json");
    // One bad layer rejects its whole clip, even though the layer before it is valid, and an empty
    // layer list is an error too. That leaves Chord as the one clip added.
    EXPECT_EQ(added, 1);
    ASSERT_TRUE(vx::AudioClips::Contains("Chord"));
    EXPECT_NEAR(vx::AudioClips::Get("Chord")->length(), 0.3f, 1e-3f); // noise from 0.1 s for 0.2 s
    EXPECT_TRUE(log.ContainsError("t.json: clips[1] (Empty).layers"));
    EXPECT_TRUE(log.ContainsError("clips[2] (Broken).layers[1].duration"));
    // The library is static and outlives the test, so Chord would otherwise still be there for the
    // next one.
    vx::AudioClips::Clear();
}

// Builds speakers in a runtime of its own for every test. Listener and group volumes are static
// and not part of that runtime, so TearDown must reset them or one test's volumes would change the
// next one's gains.
class AudioMixTest : public testing::Test
{
protected:
    void TearDown() override
    {
        vx::AudioListener::ResetGlobals();
        vx::AudioMixer::ResetGroups();
    }
    vx::AudioSource& Source(const vx::AudioClipPtr& clip, float volume, const char* group = "")
    {
        auto& s = runtime.world().CreateObject("Speaker").AddComponent<vx::AudioSource>();
        // With this off, voices start just where a test calls Play, which keeps their number and
        // order predictable.
        s.playOnAwake = false;
        s.clip = clip;
        s.volume = volume;
        s.outputMixerGroup = group;
        return s;
    }
    vx::AudioSystem& system() { return runtime.System<vx::AudioSystem>(); }
    vx::Runtime runtime;
};

TEST_F(AudioMixTest, GroupVolumesScaleTheirVoicesOnly)
{
    const auto clip = vx::AudioClip::Synthesize("T", Tone(vx::Waveform::Sine, 0.5f, 1));
    Source(clip, 1, "UI").Play();
    Source(clip, 1, "SFX").Play();
    Source(clip, 1).Play();
    // The volume changes after the voices have started, so Gain has to look the group up when it
    // is called. The voices are listed in the order they were played: UI, SFX, no group.
    vx::AudioMixer::SetGroupVolume("UI", 0.25f);
    vx::AudioMixer::SetGroupVolume("Unused", 0);
    const auto& v = system().Voices();
    EXPECT_FLOAT_EQ(vx::AudioSystem::Gain(v[0]), 0.25f);
    EXPECT_FLOAT_EQ(vx::AudioSystem::Gain(v[1]), 1);
    EXPECT_FLOAT_EQ(vx::AudioSystem::Gain(v[2]), 1);
}

TEST_F(AudioMixTest, OneSoundKeepsItsGainAndACrowdIsTurnedDownBelowFullScale)
{
    const auto clip = vx::AudioClip::Synthesize("Square", Tone(vx::Waveform::Square, 0.4f, 1));
    Source(clip, 1).Play();
    EXPECT_EQ(vx::AudioSystem::MixScale(system().Voices()), 1);
    for (int i = 0; i < 9; ++i)
        Source(clip, 1).Play();
    // Ten square waves in phase at 0.4: a sum of 4 without the master gain.
    const float scale = vx::AudioSystem::MixScale(system().Voices());
    // The scale is 1 divided by the summed level: 10 * 0.4 = 4, so 1 / 4 = 0.25. The single voice
    // before stayed at 0.4, below full scale, and was not touched.
    EXPECT_FLOAT_EQ(scale, 0.25f);
    vx::AudioListener::SetVolume(0);
    EXPECT_EQ(vx::AudioSystem::MixScale(system().Voices()), 1) << "a muted mix needs no headroom";
}

TEST_F(AudioMixTest, TheStartedSoundsAreTakenOnceInOrderAndCapped)
{
    const auto a = vx::AudioClip::Synthesize("A", Tone(vx::Waveform::Sine, 0.1f, 0.1f));
    const auto b = vx::AudioClip::Synthesize("B", Tone(vx::Waveform::Sine, 0.1f, 0.1f));
    auto& s = Source(a, 1);
    s.Play();
    s.PlayOneShot(b);
    // Play and PlayOneShot both add to the record, and taking the names empties it, so the second
    // call finds nothing.
    EXPECT_EQ(system().TakeStartedClipNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(system().TakeStartedClipNames().empty());
    // The first five plays are A and the rest are B, five more than the record holds. Dropping the
    // oldest removes exactly the A entries; dropping the newest would leave A in front.
    for (size_t i = 0; i < vx::AudioSystem::kStartedKept + 5; ++i)
        s.PlayOneShot(i < 5 ? a : b);
    const auto names = system().TakeStartedClipNames();
    ASSERT_EQ(names.size(), vx::AudioSystem::kStartedKept);
    EXPECT_EQ(names.front(), "B") << "the oldest go first";
}

} // namespace
