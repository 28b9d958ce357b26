/*
 * Builds mono float clips from synth parameters or from WAV bytes. Both synthesis routes end in
 * the constructor, which measures the peak, and SynthesizeLayers renders each tone through
 * Synthesize before summing. LoadWav only reads the file and logs; the parsing sits in
 * FromWavBytes, which touches no file and hands its error text back to the caller. Nothing here
 * changes a clip after it is constructed.
 */
#include "engine/audio/audio_clip.h"

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"

#include <cassert>
#include <cmath>
#include <fstream>
#include <iterator>

namespace vx {
namespace {

// Assembles the value from single bytes, lowest first, so the host's byte order does not matter.
// The uint8_t casts stop a char above 0x7F from sign-extending into the higher bits. There is no
// bounds check: the caller must know that at + 4 lies within b.
uint32_t ReadU32(std::string_view b, size_t at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t ReadU16(std::string_view b, size_t at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}
float ReadSample(std::string_view b, size_t at)
{
    // Going through int16_t restores the sign: 0x8000 becomes -32768 and gives exactly -1, while
    // 0x7FFF gives 32767 / 32768, just under 1.
    return float(int16_t(ReadU16(b, at))) / 32768.0f;
}

std::string StemOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last dot counts, so "a.b.wav" gives "a.b". A name whose only dot comes first, such
    // as ".wav", is kept whole rather than becoming empty.
    const size_t dot = file.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : clipName(std::move(name)), data(std::move(samples)), rate(sampleRate)
{
    assert(sampleRate > 0 && "audio clip needs a positive sample rate");
    // Measured once here because the samples stay fixed; AudioSystem::MixScale reads the peak for
    // every voice without scanning the data.
    for (float v : data)
        peakLevel = Mathf::Max(peakLevel, std::fabs(v));
}

std::shared_ptr<AudioClip> AudioClip::Synthesize(std::string name, const SynthParams& p)
{
    assert(p.sampleRate > 0 && p.duration >= 0 && "bad synth parameters");
    // The assert above vanishes in release builds, so bad values are also replaced here: a rate of
    // 0 or less becomes 22050, and a negative duration gives an empty clip.
    const int rate = p.sampleRate > 0 ? p.sampleRate : 22050;
    const float duration = Mathf::Max(p.duration, 0.0f);
    const size_t n = size_t(std::lround(double(duration) * rate));
    float attack = Mathf::Max(p.attack, 0.0f), decay = Mathf::Max(p.decay, 0.0f);
    // Shrinks both ramps by one factor so that they meet without overlapping. With duration 0.2,
    // attack 0.1 and decay 0.3, fit is 0.5 and the ramps become 0.05 and 0.15.
    if (attack + decay > duration && attack + decay > 0) {
        const float fit = duration / (attack + decay);
        attack *= fit;
        decay *= fit;
    }
    RandomGenerator noise(p.noiseSeed);
    std::vector<float> out(n);
    double phase = 0; // in cycles, 0..1
    for (size_t i = 0; i < n; ++i) {
        const float t = float(double(i) / rate);
        const float frequency =
            Mathf::LerpUnclamped(p.frequencyStart, p.frequencyEnd, duration > 0 ? t / duration : 0);
        float s = 0;
        switch (p.wave) {
        case Waveform::Sine:
            s = float(PortableMath::Sin(phase * 2.0 * double(Mathf::PI)));
            break;
        case Waveform::Square:
            s = phase < 0.5 ? 1.0f : -1.0f;
            break;
        case Waveform::Saw:
            s = float(phase * 2.0 - 1.0);
            break;
        case Waveform::Noise:
            s = noise.Value() * 2.0f - 1.0f;
            break;
        }
        // The phase is accumulated from the current frequency instead of being computed as
        // frequency * t, so a sweep bends the pitch without jumps in the wave. Dropping the whole
        // cycles keeps it in the 0..1 range that the square and saw cases expect.
        phase += double(frequency) / rate;
        phase -= std::floor(phase);
        float envelope = attack > 0 && t < attack ? t / attack : 1.0f;
        if (decay > 0 && t > duration - decay) envelope *= Mathf::Max(0.0f, (duration - t) / decay);
        out[i] = s * envelope * p.volume;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(out), rate);
}

std::shared_ptr<AudioClip> AudioClip::SynthesizeLayers(std::string name, const std::vector<SynthLayer>& layers)
{
    // Samples can only be added index by index at one shared rate, so the first layer's rate
    // overrides that of every later layer.
    const int rate = layers.empty() || layers[0].params.sampleRate <= 0 ? 22050 : layers[0].params.sampleRate;
    std::vector<float> mix;
    for (const SynthLayer& layer : layers) {
        SynthParams p = layer.params;
        p.sampleRate = rate;
        const AudioClipPtr tone = Synthesize(name, p);
        const size_t offset = size_t(std::lround(double(Mathf::Max(layer.start, 0.0f)) * rate));
        const std::vector<float>& s = tone->samples();
        // The mix grows to the furthest layer end, and gaps stay silent. At 22050 Hz a layer
        // starting at 0.1 s with 4410 samples has offset 2205 and needs 6615 samples.
        if (mix.size() < offset + s.size()) mix.resize(offset + s.size(), 0.0f);
        for (size_t i = 0; i < s.size(); ++i)
            mix[offset + i] += s[i];
    }
    float peak = 0;
    for (float v : mix)
        peak = Mathf::Max(peak, std::fabs(v));
    if (peak > 1) {
        Log::WarningFormat("Audio clip {0}: its layers sum to a peak of {1}; scaled down to 1", name, peak);
        for (float& v : mix)
            v /= peak;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(mix), rate);
}

// Walks the chunks after the 12-byte header: an 8-byte chunk head, then the body. The fmt chunk
// must come before data, since it supplies the channel count and rate; the first data chunk ends
// the walk, and chunks with other ids are skipped.
std::shared_ptr<AudioClip> AudioClip::FromWavBytes(std::string name, std::string_view b, std::string& error)
{
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    bool haveFormat = false;
    uint16_t channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = ReadU32(b, at + 4);
        const size_t body = at + 8;
        // The loop condition guarantees body <= b.size(), so the subtraction cannot wrap, whatever
        // size the chunk declares.
        const bool fits = size <= b.size() - body;
        if (id == "fmt ") {
            if (!fits || size < 16) {
                error = "fmt chunk too short";
                return nullptr;
            }
            uint16_t format = ReadU16(b, body);
            // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format GUID.
            if (format == 0xFFFE && size >= 40) format = ReadU16(b, body + 24);
            channels = ReadU16(b, body + 2);
            rate = ReadU32(b, body + 4);
            bits = ReadU16(b, body + 14);
            if (format != 1 || bits != 16) {
                error = "unsupported encoding (format " + std::to_string(format) + ", " +
                        std::to_string(bits) + " bits): only 16-bit PCM is read";
                return nullptr;
            }
            if (channels != 1 && channels != 2) {
                error = "unsupported channel count " + std::to_string(channels) + " (mono or stereo only)";
                return nullptr;
            }
            if (rate == 0 || rate > 384000) {
                error = "bad sample rate " + std::to_string(rate);
                return nullptr;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data chunk before the fmt chunk";
                return nullptr;
            }
            if (!fits) {
                error = "data chunk truncated (" + std::to_string(size) + " bytes declared, " +
                        std::to_string(b.size() - body) + " present)";
                return nullptr;
            }
            const size_t frame = size_t(channels) * 2;
            // Integer division drops an incomplete last frame: 10 bytes of stereo at 4 bytes a
            // frame give 2 frames.
            const size_t frames = size / frame;
            std::vector<float> samples(frames);
            for (size_t i = 0; i < frames; ++i) {
                const size_t p = body + i * frame;
                samples[i] =
                    channels == 1 ? ReadSample(b, p) : 0.5f * (ReadSample(b, p) + ReadSample(b, p + 2));
            }
            return std::make_shared<AudioClip>(std::move(name), std::move(samples), int(rate));
        }
        // A skipped chunk that runs past the end leaves nowhere to continue, so the walk stops and
        // reports which chunk was not found.
        if (!fits) break;
        at = body + size + (size & 1u); // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::ErrorFormat("Audio clip {0}: cannot open the file", path);
        return nullptr;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto clip = FromWavBytes(StemOf(path), bytes, error);
    if (!clip) Log::ErrorFormat("Audio clip {0}: {1}", path, error);
    return clip;
}

} // namespace vx
