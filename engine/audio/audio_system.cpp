/*
 * Keeps a flat list of voices that sources add to and remove from, and moves each one forward once
 * a frame by real elapsed time. Voices refer to their source by raw pointer, so they must be
 * removed when that source is destroyed. Gain and MixScale only compute levels from the voices,
 * and producing the output is left to the caller.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

namespace vx {

AudioSystem::AudioSystem(Runtime& rt) : runtime(rt)
{
    started.reserve(kStartedKept);
    // Room for a busy moment's overlapping sounds from the start, so a new high of voices in
    // play does not grow the list.
    voices.reserve(kStartedKept);
}

AudioSystem& AudioSystem::Current()
{
    return Runtime::Current().System<AudioSystem>();
}

void AudioSystem::OnAfterLateUpdate()
{
    const double now = runtime.time().realtimeSinceStartup;
    for (AudioVoice& v : voices) {
        const double elapsed = now - v.lastAdvance;
        // Updated even for a paused voice, so the time spent paused is not added in one jump when
        // it resumes.
        v.lastAdvance = now;
        if (v.paused || elapsed <= 0) continue;
        // Pitch is read every frame, so a change applies from now on; reverse play is not
        // modelled, a negative pitch plays forward at its magnitude.
        v.position += elapsed * v.clip->frequency() * std::fabs(double(v.source->pitch));
        // Wrapping keeps the overshoot, so a loop stays in time: position 4500 in a clip of 4410
        // samples becomes 90. The count > 0 test keeps fmod from dividing by zero, and an empty
        // looping clip is removed below instead. One-shots ignore the source's loop flag.
        const double count = double(v.clip->sampleCount());
        if (v.position >= count && !v.oneShot && v.source->loop && count > 0)
            v.position = std::fmod(v.position, count);
    }
    voices.erase(
        std::remove_if(voices.begin(), voices.end(),
                       [](const AudioVoice& v) { return v.position >= double(v.clip->sampleCount()); }),
        voices.end());
}

void AudioSystem::OnComponentDestroyed(Component& component)
{
    // Drops the voices before their source pointer can dangle; for other component types the cast
    // gives null and nothing happens.
    if (auto* source = dynamic_cast<AudioSource*>(&component)) StopAll(*source);
}

float AudioSystem::Gain(const AudioVoice& voice)
{
    if (!voice.source || voice.source->mute || AudioListener::globalMute()) return 0;
    return voice.source->volume * voice.volumeScale * AudioMixer::GroupVolume(voice.source->outputMixerGroup) *
           AudioListener::volume();
}

// Two voices with peak 1 and gain 0.8 sum to 1.6, so the scale is 1 / 1.6 = 0.625 and each ends up
// at 0.5. Paused voices are left out because they add nothing to the output.
float AudioSystem::MixScale(const std::vector<AudioVoice>& voices)
{
    float sum = 0;
    for (const AudioVoice& v : voices)
        if (!v.paused && v.clip) sum += v.clip->peak() * Gain(v);
    return sum > 1 ? 1 / sum : 1;
}

std::vector<std::string> AudioSystem::TakeStartedClipNames()
{
    std::vector<std::string> names;
    names.reserve(started.size());
    for (const AudioClipPtr& clip : started)
        names.push_back(clip->name());
    started.clear();
    return names;
}

void AudioSystem::Start(AudioSource& source, AudioClipPtr clip, bool oneShot, float volumeScale)
{
    // Removing the previous main voice first keeps at most one per source, which MainVoice relies
    // on when it returns the first match.
    if (!oneShot) StopMain(source);
    const double now = runtime.time().realtimeSinceStartup;
    AudioVoice& v = voices.emplace_back();
    v.source = &source;
    v.clip = std::move(clip);
    v.startTime = v.lastAdvance = now;
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    // Kept for the state dump; past the cap the oldest name goes (no allocation either way).
    if (started.size() == kStartedKept) started.erase(started.begin());
    // Uses v.clip because the clip parameter was moved from above.
    started.push_back(v.clip);
}

void AudioSystem::StopMain(AudioSource& source)
{
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [&](const AudioVoice& v) { return v.source == &source && !v.oneShot; }),
                 voices.end());
}

void AudioSystem::StopAll(AudioSource& source)
{
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [&](const AudioVoice& v) { return v.source == &source; }),
                 voices.end());
}

void AudioSystem::SetPaused(AudioSource& source, bool paused)
{
    // Affects only voices that exist now; one started later begins unpaused.
    for (AudioVoice& v : voices)
        if (v.source == &source) v.paused = paused;
}

bool AudioSystem::IsPlaying(const AudioSource& source) const
{
    for (const AudioVoice& v : voices)
        if (v.source == &source && !v.paused) return true;
    return false;
}

// The pointer refers into the voices list, so it is good only until a voice is started or removed.
const AudioVoice* AudioSystem::MainVoice(const AudioSource& source) const
{
    for (const AudioVoice& v : voices)
        if (v.source == &source && !v.oneShot) return &v;
    return nullptr;
}

} // namespace vx
