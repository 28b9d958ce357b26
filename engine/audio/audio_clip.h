#pragma once
// AudioClip: a short mono sound as float samples in [-1, 1], synthesised from a few
// parameters or read from a 16-bit PCM WAV file. Clips are immutable once made and shared
// between sources and the voices that play them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

enum class Waveform { Sine, Square, Saw, Noise };

/// A synthesised sound: a tone sweeping linearly from frequencyStart to frequencyEnd (Hz)
/// over `duration` seconds, rising from silence to `volume` over `attack` seconds and falling
/// back to silence over the last `decay` seconds (both shortened in proportion when they do
/// not fit into the duration). Noise ignores the frequencies.
struct SynthParams
{
    Waveform wave = Waveform::Sine;
    float frequencyStart = 440;
    float frequencyEnd = 440;
    float duration = 0.2f;
    float volume = 0.5f;
    float attack = 0.01f;
    float decay = 0.1f;
    int sampleRate = 22050;
    uint32_t noiseSeed = 1;
};

/// One tone of a layered sound, starting `start` seconds into it.
struct SynthLayer
{
    SynthParams params;
    float start = 0;
};

/// An immutable mono sound at a sample rate.
class AudioClip
{
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& name() const { return clipName; }
    /// Seconds at pitch 1.
    float length() const { return rate > 0 ? float(double(data.size()) / rate) : 0.0f; }
    int frequency() const { return rate; }
    int sampleCount() const { return int(data.size()); }
    const std::vector<float>& samples() const { return data; }
    /// The largest sample magnitude: what the clip adds to a mix at gain 1.
    float peak() const { return peakLevel; }

    static std::shared_ptr<AudioClip> Synthesize(std::string name, const SynthParams& params);
    /// Several tones summed into one clip (chords, arpeggios, a noise burst under a sweep), at
    /// the first layer's sample rate. A sum louder than 1 is scaled down to a peak of 1 with a
    /// warning, so a clip never leaves [-1, 1].
    static std::shared_ptr<AudioClip> SynthesizeLayers(std::string name, const std::vector<SynthLayer>& layers);

    /// Reads a 16-bit PCM WAV file (mono, or stereo mixed down to mono); the clip is named
    /// after the file without its extension. A missing or malformed file logs an error naming
    /// the file and what was wrong, and gives null.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    /// The same from bytes in memory; on failure `error` says what was wrong.
    static std::shared_ptr<AudioClip> FromWavBytes(std::string name, std::string_view bytes,
                                                   std::string& error);

private:
    std::string clipName;
    std::vector<float> data;
    int rate;
    float peakLevel = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace vx
