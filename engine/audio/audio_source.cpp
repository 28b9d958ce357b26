/*
 * Turns calls on a source into voices of the current AudioSystem, keeping no playing state of its
 * own. Enabling may start the clip and disabling stops every voice, one-shots included.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"

namespace vx {

void AudioSource::Play()
{
    if (!isActiveAndEnabled()) {
        Log::WarningFormat("AudioSource on {0}: cannot play a disabled audio source", name());
        return;
    }
    if (!clip) return;
    AudioSystem::Current().Start(*this, clip, false, 1);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale)
{
    if (!oneShot) {
        Log::ErrorFormat("AudioSource on {0}: PlayOneShot was called with a null clip", name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::WarningFormat("AudioSource on {0}: cannot play a disabled audio source", name());
        return;
    }
    AudioSystem::Current().Start(*this, std::move(oneShot), true, volumeScale);
}

void AudioSource::Stop()
{
    // OnDisable also comes through here, so having no current runtime is tolerated: there is then
    // no system to ask.
    if (Runtime::HasCurrent()) AudioSystem::Current().StopAll(*this);
}

void AudioSource::Pause()
{
    AudioSystem::Current().SetPaused(*this, true);
}
void AudioSource::UnPause()
{
    AudioSystem::Current().SetPaused(*this, false);
}

bool AudioSource::isPlaying() const
{
    return AudioSystem::Current().IsPlaying(*this);
}

float AudioSource::time() const
{
    const AudioVoice* v = AudioSystem::Current().MainVoice(*this);
    // The position is in samples, so dividing by the clip's rate gives seconds at pitch 1: 11025 /
    // 22050 is 0.5, whatever the source's pitch.
    return v ? float(v->position / v->clip->frequency()) : 0.0f;
}

void AudioSource::OnEnable()
{
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

} // namespace vx
