/*
 * Mirrors the engine's voices onto a fixed pool of OpenAL sources. Open fills freeSources; Update
 * matches voices to the entries in playing, returns the sources of unmatched entries to the pool,
 * then hands free ones to new voices through Start, which gets its sample data from BufferFor. A
 * source sits in freeSources or in playing, not in both. Without a context, Update and
 * SetSuspended return at once.
 */
#include "app/render/audio_backend.h"

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vexlo::render {

AudioBackend::~AudioBackend()
{
    if (!context) return;
    // Sources in use join the free ones so that one call deletes them all. Buffers follow, since
    // OpenAL refuses to delete a buffer still attached to a source.
    for (const Playing& p : playing) {
        alSourceStop(p.source);
        freeSources.push_back(p.source);
    }
    if (!freeSources.empty()) alDeleteSources(ALsizei(freeSources.size()), freeSources.data());
    for (auto& [clip, b] : buffers)
        alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

bool AudioBackend::Open()
{
    device = alcOpenDevice(nullptr);
    if (!device) {
        vx::Log::Warning("vexlo: no sound device; playing silently");
        return false;
    }
    context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        vx::Log::Warning("vexlo: the sound device gave no OpenAL context; playing silently");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
        return false;
    }
    freeSources.resize(kMaxSources);
    alGenSources(kMaxSources, freeSources.data());
    // The context stays open and Open still returns true; with freeSources empty, Start turns
    // every voice away.
    if (alGetError() != AL_NO_ERROR) {
        freeSources.clear();
        vx::Log::Warning("vexlo: OpenAL gave no sources; playing silently");
    }
    for (ALuint s : freeSources) {
        // Sounds are two-dimensional: every source sits on the listener.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, 0);
    }
    return true;
}

// Converts a clip on first use and keeps the buffer until the destructor. Samples are clamped
// before scaling so none overflows int16_t: 1.5 becomes 32767 and 0.5 becomes 16384.
ALuint AudioBackend::BufferFor(const vx::AudioClipPtr& clip)
{
    auto it = buffers.find(clip.get());
    if (it != buffers.end()) return it->second.buffer;
    std::vector<int16_t> pcm(clip->samples().size());
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(clip->samples()[i], -1.0f, 1.0f) * 32767.0f));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)),
                 clip->frequency());
    buffers.emplace(clip.get(), Buffer{clip, buffer});
    return buffer;
}

void AudioBackend::Start(const vx::AudioVoice& voice, const Key& key)
{
    // A voice turned away for want of a source is not entered in playing, so the next Update sees
    // it as new and tries again from its position at that time.
    if (freeSources.empty() || !voice.clip || voice.clip->sampleCount() == 0) return;
    ALuint s = freeSources.back();
    freeSources.pop_back();
    alSourcei(s, AL_BUFFER, ALint(BufferFor(voice.clip)));
    alSourcei(s, AL_LOOPING, !voice.oneShot && voice.source && voice.source->loop ? AL_TRUE : AL_FALSE);
    alSourcef(s, AL_GAIN, vx::AudioSystem::Gain(voice) * mixScale);
    alSourcef(s, AL_PITCH, std::clamp(std::fabs(voice.source ? voice.source->pitch : 1.0f), 0.05f, 4.0f));
    // The offset must lie inside the clip: position 1000 in a clip of 1000 samples becomes 999.
    alSourcei(s, AL_SAMPLE_OFFSET, ALint(std::min(voice.position, double(voice.clip->sampleCount() - 1))));
    if (!voice.paused && !suspended) alSourcePlay(s);
    playing.push_back({key, s, true, voice.paused});
}

void AudioBackend::Update(const std::vector<vx::AudioVoice>& voices)
{
    if (!context) return;
    mixScale = vx::AudioSystem::MixScale(voices);
    for (Playing& p : playing)
        p.matched = false;
    // Holds pointers into `voices`, so its contents are good for this call only.
    fresh.clear();
    // Match each voice to the AL source already playing it; equal keys (two one-shots of
    // one clip started in one frame) pair up in order.
    for (const vx::AudioVoice& v : voices) {
        Key key{v.source, v.clip.get(), v.startTime};
        auto it = std::find_if(playing.begin(), playing.end(),
                               [&](const Playing& p) { return !p.matched && p.key == key; });
        if (it == playing.end()) {
            fresh.push_back(&v);
            continue;
        }
        it->matched = true;
        alSourcef(it->source, AL_GAIN, vx::AudioSystem::Gain(v) * mixScale);
        if (v.source) alSourcef(it->source, AL_PITCH, std::clamp(std::fabs(v.source->pitch), 0.05f, 4.0f));
        if (v.paused != it->paused) {
            // Recorded even while suspended, so that SetSuspended(false) resumes just the voices
            // the engine has not paused.
            it->paused = v.paused;
            if (v.paused)
                alSourcePause(it->source);
            else if (!suspended)
                alSourcePlay(it->source);
        }
    }
    // Ended voices give up their sources before new ones start, so a full pool can serve both in
    // the same frame.
    for (auto it = playing.begin(); it != playing.end();) {
        if (it->matched) {
            ++it;
            continue;
        }
        alSourceStop(it->source);
        alSourcei(it->source, AL_BUFFER, 0);
        freeSources.push_back(it->source);
        it = playing.erase(it);
    }
    // Short of sources, the most important new voices (lowest priority number) go first.
    std::stable_sort(fresh.begin(), fresh.end(), [](const vx::AudioVoice* a, const vx::AudioVoice* b) {
        // A voice without an AudioSource ranks as 128; equal priorities keep the engine's order
        // because the sort is stable.
        return (a->source ? a->source->priority : 128) < (b->source ? b->source->priority : 128);
    });
    for (const vx::AudioVoice* v : fresh)
        Start(*v, Key{v->source, v->clip.get(), v->startTime});
}

void AudioBackend::SetSuspended(bool value)
{
    if (!context || suspended == value) return;
    suspended = value;
    for (const Playing& p : playing) {
        if (suspended)
            alSourcePause(p.source);
        else if (!p.paused)
            alSourcePlay(p.source);
    }
}

} // namespace vexlo::render
