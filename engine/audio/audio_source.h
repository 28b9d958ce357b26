#pragma once
// AudioSource: plays clips. Playing is state kept by the audio system: a voice per Play and
// per PlayOneShot, advanced in real time at the source's pitch until the clip's end (or for
// ever while looping). A front end mixes the voices; headless runs keep only the state.

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

#include <string>

namespace vx {

/// Plays clips through voices of the audio system; stops when disabled or deactivated.
class AudioSource : public Behaviour
{
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;   // playback rate: 2 plays twice as fast (and ends in half the time)
    bool mute = false; // a muted voice still advances
    bool loop = false;
    int priority = 128;      // 0 most important .. 256 least; a mixer short of voices drops the least
    bool playOnAwake = true; // plays `clip` each time the source becomes enabled
    float spatialBlend = 0;  // kept for the mixer; sounds are two-dimensional
    std::string outputMixerGroup;

    /// Plays `clip` from its start, replacing this source's previous Play (one-shots go on).
    /// A disabled source or one on an inactive object plays nothing and logs a warning.
    void Play();
    /// Plays `oneShot` once at volume * volumeScale, overlapping whatever else plays.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    /// Stops every voice of this source.
    void Stop();
    /// Holds every voice of this source where it is; isPlaying() is false until UnPause.
    void Pause();
    void UnPause();

    /// True while any voice of this source plays (not paused).
    bool isPlaying() const;
    /// Seconds into the clip of the current Play, 0 when there is none.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vx
