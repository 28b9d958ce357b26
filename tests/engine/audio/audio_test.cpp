// Clips (synthesised and read from WAV files), the clip library, and sources whose playing
// state follows the clip's length in real time at their pitch.
#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A WAV file image: 16-bit PCM with the given frames (channels interleaved).
std::string Wav(int channels, int rate, const std::vector<int16_t>& samples, int bits = 16, int format = 1)
{
    std::string out;
    // Bytes are written lowest first by shifting, since WAV numbers are little-endian whatever the
    // host uses.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(char(v & 0xFF));
        out.push_back(char(v >> 8));
    };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(uint16_t(format));
    u16(uint16_t(channels));
    u32(uint32_t(rate));
    // Byte rate and frame size assume 2 bytes per sample even if bits says otherwise. The 8-bit
    // case therefore differs from a good file only in its bits field.
    u32(uint32_t(rate * channels * 2));
    u16(uint16_t(channels * 2));
    u16(uint16_t(bits));
    out += "data";
    u32(dataBytes);
    for (int16_t s : samples)
        u16(uint16_t(s));
    return out;
}

// Owns a directory with a unique name for the length of a test and deletes it with its contents at
// the end. The path is empty if the directory could not be made.
class TempDir
{
public:
    TempDir()
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
        // pattern holds the real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-audio-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir()
    {
        // The overload with an error code does not throw on a file system error, which matters in
        // a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string file = path + "/" + name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a caller opens the file.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    std::string path;
};

TEST(AudioClip, SynthesisHasTheLengthAndEnvelopeAsked)
{
    vx::SynthParams p;
    p.wave = vx::Waveform::Square;
    p.frequencyStart = 400;
    p.frequencyEnd = 800;
    p.duration = 0.5f;
    p.volume = 0.25f;
    p.attack = 0.05f;
    p.decay = 0.1f;
    p.sampleRate = 8000;
    const auto clip = vx::AudioClip::Synthesize("Beep", p);
    EXPECT_EQ(clip->name(), "Beep");
    // 0.5 s at 8000 samples per second gives 4000 samples, whatever the frequency sweep does.
    EXPECT_EQ(clip->sampleCount(), 4000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    float peak = 0;
    for (float s : clip->samples())
        peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.25f, 1e-6f);
    EXPECT_EQ(clip->samples().front(), 0.0f) << "attack starts from silence";
    EXPECT_LT(std::fabs(clip->samples().back()), 0.01f) << "decay ends in silence";
    // Sample 200 is at 0.025 s, half way through the 0.05 s attack. A straight ramp would be at
    // about half volume there, and the factor 0.6 leaves some room above that.
    EXPECT_LT(std::fabs(clip->samples()[200]), 0.25f * 0.6f) << "mid-attack is below the peak";

    // Attack and decay longer than the sound shrink to fit instead of overflowing.
    p.attack = p.decay = 1;
    // The envelope now asks for 2 s in a 0.5 s clip. The length must not grow, and no sample may
    // rise above the volume.
    const auto fitted = vx::AudioClip::Synthesize("Fit", p);
    EXPECT_EQ(fitted->sampleCount(), 4000);
    for (float s : fitted->samples())
        EXPECT_LE(std::fabs(s), 0.25f + 1e-6f);
}

TEST(AudioClip, ReadsMonoAndStereoWavFiles)
{
    TempDir dir;
    const std::string mono = dir.Write("coin.wav", Wav(1, 8000, {0, 16384, -32768, 32767}));
    const auto a = vx::AudioClip::LoadWav(mono);
    ASSERT_NE(a, nullptr);
    // The clip is named after the file, without directory or extension.
    EXPECT_EQ(a->name(), "coin");
    EXPECT_EQ(a->frequency(), 8000);
    // Samples are divided by 32768, so -32768 becomes exactly -1 while the largest positive value
    // stays just below 1.
    EXPECT_EQ(a->samples(), (std::vector<float>{0, 0.5f, -1, 32767.0f / 32768}));
    EXPECT_FLOAT_EQ(a->length(), 4.0f / 8000);

    const std::string stereo = dir.Write("pair.wav", Wav(2, 44100, {16384, 0, -16384, -16384}));
    const auto b = vx::AudioClip::LoadWav(stereo);
    ASSERT_NE(b, nullptr);
    // Each pair is averaged: (16384 + 0) / 2 is 8192, or 0.25, and the second pair gives -0.5.
    // Four stored samples become two.
    EXPECT_EQ(b->samples(), (std::vector<float>{0.25f, -0.5f})) << "channels mixed down to mono";
}

TEST(AudioClip, BadWavFilesLogWhatIsWrongAndGiveNull)
{
    TempDir dir;
    std::string truncated = Wav(1, 8000, {1, 2, 3, 4});
    // The data header still promises 8 bytes, but only 5 are left after the cut.
    truncated.resize(truncated.size() - 3);
    std::string noData = Wav(1, 8000, {});
    // 36 bytes are the 12 of the RIFF header and the 24 of the fmt chunk, so the file ends right
    // before the data chunk.
    noData.resize(36);
    struct Case
    {
        const char* file;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"text.wav", "this is not audio at all", "not a RIFF/WAVE file"},
        {"cut.wav", truncated, "data chunk truncated"},
        {"eight.wav", Wav(1, 8000, {1, 2}, 8), "only 16-bit PCM"},
        {"float.wav", Wav(1, 8000, {1, 2}, 16, 3), "only 16-bit PCM"},
        {"surround.wav", Wav(6, 8000, {1, 2, 3, 4, 5, 6}), "channel count 6"},
        {"nodata.wav", noData, "no data chunk"},
    };
    // A new capture for every case makes the count of one error apply to that file alone. The
    // message must give both the full path and the reason.
    for (const Case& c : cases) {
        vx::LogCapture log;
        const std::string path = dir.Write(c.file, c.bytes);
        EXPECT_EQ(vx::AudioClip::LoadWav(path), nullptr) << c.file;
        ASSERT_EQ(log.Count(vx::LogLevel::Error), 1) << c.file;
        EXPECT_NE(log.Lines()[0].text.find(path), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
    }
    vx::LogCapture log;
    EXPECT_EQ(vx::AudioClip::LoadWav(dir.path + "/missing.wav"), nullptr);
    EXPECT_TRUE(log.ContainsError("missing.wav"));
}

TEST(AudioClips, LibraryLoadsWavsAndSynthTableAndWarnsOncePerMissingName)
{
    // Clips left in the static library by another test would disturb the lookups below, so it is
    // emptied here and again at the end.
    vx::AudioClips::Clear();
    TempDir dir;
    dir.Write("Pop.wav", Wav(1, 8000, {1, 2, 3}));
    dir.Write("clips.json", R"({"clips": [
        {"name": "Coin", "wave": "square", "frequencyStart": 880, "duration": 0.1},
        {"name": "Bad", "wave": "trumpet"},
        {"name": "Worse", "duration": -1},
        {"wave": "sine"}
    ]})");
    vx::LogCapture log;
    // The two are Pop from the WAV file and Coin from the table. A bad entry is skipped with an
    // error and does not stop the entries around it; one without a name is reported by its index.
    EXPECT_EQ(vx::AudioClips::LoadDirectory(dir.path), 2);
    EXPECT_TRUE(log.ContainsError("clips[1] (Bad).wave"));
    EXPECT_TRUE(log.ContainsError("clips[2] (Worse).duration"));
    EXPECT_TRUE(log.ContainsError("clips[3].name"));
    ASSERT_NE(vx::AudioClips::Get("Coin"), nullptr);
    EXPECT_NEAR(vx::AudioClips::Get("Coin")->length(), 0.1f, 1e-4f);
    EXPECT_EQ(vx::AudioClips::Get("Pop")->sampleCount(), 3);

    // Clearing the log first makes the single warning belong to the two lookups of Nope, of which
    // the second is silent.
    log.Clear();
    EXPECT_EQ(vx::AudioClips::Get("Nope"), nullptr);
    EXPECT_EQ(vx::AudioClips::Get("Nope"), nullptr);
    EXPECT_EQ(log.Count(vx::LogLevel::Warning), 1);
    EXPECT_EQ(vx::AudioClips::LoadDirectory(dir.path + "/absent"), 0);
    vx::AudioClips::Clear();
}

// Makes sources with a synthesised tone and advances the runtime in steps of 1/60 s, so the tests
// can count playing time in frames. The listener's volume and mute are global and are reset after
// each test.
class AudioSourceTest : public testing::Test
{
protected:
    void TearDown() override { vx::AudioListener::ResetGlobals(); }
    vx::AudioSource& MakeSource(float seconds)
    {
        auto& g = runtime.world().CreateObject("Speaker");
        auto& s = g.AddComponent<vx::AudioSource>();
        vx::SynthParams p;
        p.duration = seconds;
        s.clip = vx::AudioClip::Synthesize("Tone", p);
        return s;
    }
    void Frames(int n) { runtime.RunFrames(n, 1.0 / 60); }
    vx::Runtime runtime;
};

TEST_F(AudioSourceTest, IsPlayingLastsTheClipLengthDividedByPitch)
{
    struct Case
    {
        float pitch;
        int frames; // clip of 1 s at 60 frames per second
    } cases[] = {{1, 60}, {2, 30}, {0.5f, 120}};
    for (const Case& c : cases) {
        auto& s = MakeSource(1);
        s.pitch = c.pitch;
        s.Play();
        EXPECT_TRUE(s.isPlaying());
        // The check stops two frames short of the end and then runs three more, one past it, so
        // rounding in the frame times cannot decide the result. time() counts seconds of the clip:
        // at pitch 2, 28 frames are 0.933 s.
        Frames(c.frames - 2);
        EXPECT_TRUE(s.isPlaying()) << "pitch " << c.pitch;
        EXPECT_NEAR(s.time(), (c.frames - 2) / 60.0f * c.pitch, 1e-3f);
        Frames(3);
        EXPECT_FALSE(s.isPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(s.time(), 0);
    }
    // Finished voices must also leave the system's list, not just report that they have stopped.
    EXPECT_TRUE(runtime.System<vx::AudioSystem>().Voices().empty());
}

TEST_F(AudioSourceTest, RealTimeDrivesPlaybackLoopsPauseAndStop)
{
    auto& s = MakeSource(0.5f);
    vx::Time::SetTimeScale(0); // a paused game does not hold sounds
    s.Play();
    // The clip lasts 30 frames, so 32 are enough to end it.
    Frames(32);
    EXPECT_FALSE(s.isPlaying());

    s.loop = true;
    s.Play();
    // 100 frames are more than three passes through the clip, so without looping it would have
    // ended long before.
    Frames(100);
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    EXPECT_FALSE(s.isPlaying());

    s.loop = false;
    s.Play();
    // 20 frames play, the 60 paused ones do not count, and 8 more make 28 of 30. The last 4 take
    // it to 32, past the end.
    Frames(20);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    Frames(60);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    Frames(8);
    EXPECT_TRUE(s.isPlaying()) << "paused time does not count";
    Frames(4);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndGainFollowsVolumesAndMutes)
{
    auto& s = MakeSource(1);
    s.volume = 0.5f;
    s.Play();
    s.PlayOneShot(s.clip, 0.5f);
    s.PlayOneShot(s.clip, 1);
    s.Play(); // restarts the main voice only
    // This refers to the live list, so the checks after the mute and Stop see the current state.
    // Three voices remain because the second Play replaced the first main voice and left both
    // one-shots alone.
    const auto& voices = runtime.System<vx::AudioSystem>().Voices();
    ASSERT_EQ(voices.size(), 3u);
    vx::AudioListener::SetVolume(0.5f);
    float sum = 0;
    for (const auto& v : voices)
        sum += vx::AudioSystem::Gain(v);
    // Source volume times listener volume times the sum of the one-shot scales: 0.25 * 2.5 =
    // 0.625. The listener was changed after the voices started, so gains follow it live.
    EXPECT_FLOAT_EQ(sum, 0.5f * 0.5f * (1 + 0.5f + 1));
    s.mute = true;
    EXPECT_EQ(vx::AudioSystem::Gain(voices[0]), 0);
    s.mute = false;
    vx::AudioListener::SetGlobalMute(true);
    EXPECT_EQ(vx::AudioSystem::Gain(voices[0]), 0);
    EXPECT_TRUE(s.isPlaying()) << "muted voices keep playing";
    // Stop ends the one-shots as well as the main voice.
    s.Stop();
    EXPECT_TRUE(voices.empty());
}

TEST_F(AudioSourceTest, DisabledSourcesDoNotPlayAndDeactivationStops)
{
    auto& s = MakeSource(1);
    s.SetEnabled(false);
    {
        vx::LogCapture log;
        s.Play();
        EXPECT_EQ(log.Count(vx::LogLevel::Warning), 1);
    }
    EXPECT_FALSE(s.isPlaying());
    s.SetEnabled(true); // playOnAwake plays the clip on enable
    EXPECT_TRUE(s.isPlaying());
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    // This has to come before the object is activated again, or the clip would start by itself as
    // it did on enable.
    s.playOnAwake = false;
    s.gameObject().SetActive(true);
    EXPECT_FALSE(s.isPlaying());
    s.PlayOneShot(s.clip);
    vx::Destroy(s.gameObject());
    // The one-shot lasts 60 frames, so an empty list after a single frame means the voice ended
    // with its source and not by running out.
    Frames(1);
    EXPECT_TRUE(runtime.System<vx::AudioSystem>().Voices().empty());
}

} // namespace
