#pragma once
// AudioBackend: plays the engine's voices through OpenAL, one AL source per voice. The
// engine keeps the truth (which voices play, where they are, how loud); each frame the
// backend starts AL sources for new voices at their current sample, follows gain, pitch and
// pause of the others and stops those that ended. Every gain is multiplied by the frame's
// AudioSystem::MixScale, so a crowd of voices never sums past full scale. Without a sound device it logs one warning
// and every call does nothing.

#include "engine/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <unordered_map>
#include <vector>

namespace vexlo::render {

class AudioBackend
{
public:
    /// Voices mixed at once; beyond this the least important new voices stay silent.
    static constexpr int kMaxSources = 32;

    AudioBackend() = default;
    ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    /// Opens the default device; false (and one warning) when there is none.
    bool Open();
    bool active() const { return context != nullptr; }

    /// Brings the AL sources in line with this frame's voices.
    void Update(const std::vector<vx::AudioVoice>& voices);
    /// Holds every sound (the app is paused) or lets them go on.
    void SetSuspended(bool suspended);
    /// AL sources now playing a voice.
    int playingCount() const { return int(playing.size()); }

private:
    struct Key
    {
        const vx::AudioSource* source;
        const vx::AudioClip* clip;
        double startTime;
        bool operator==(const Key& o) const
        {
            return source == o.source && clip == o.clip && startTime == o.startTime;
        }
    };
    struct Playing
    {
        Key key;
        ALuint source;
        bool matched;
        bool paused;
    };
    struct Buffer
    {
        vx::AudioClipPtr clip; // held so the address cannot be reused by another clip
        ALuint buffer;
    };

    ALuint BufferFor(const vx::AudioClipPtr& clip);
    void Start(const vx::AudioVoice& voice, const Key& key);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<ALuint> freeSources;
    std::vector<Playing> playing;
    std::unordered_map<const vx::AudioClip*, Buffer> buffers;
    std::vector<const vx::AudioVoice*> fresh;
    bool suspended = false;
    float mixScale = 1; // this frame's master gain (AudioSystem::MixScale)
};

} // namespace vexlo::render
