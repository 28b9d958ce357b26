#pragma once
// AudioSystem: the voices now playing, advanced once per frame after LateUpdate by the real
// time that passed (game time scale and pauses of the game do not slow sounds down). A voice
// ends when its position passes the clip's last sample, unless it loops.

#include "engine/audio/audio_clip.h"
#include "engine/scene/runtime.h"

#include <vector>

namespace vx {

class AudioSource;

/// One sound being played; a front end mixes `clip` from `position` at Gain(voice).
struct AudioVoice
{
    AudioSource* source = nullptr;
    AudioClipPtr clip;
    double startTime = 0;   // realtimeSinceStartup when it started
    double position = 0;    // in samples of the clip, fractional
    double lastAdvance = 0; // realtimeSinceStartup it was advanced to
    float volumeScale = 1;
    bool oneShot = false;
    bool paused = false;
};

/// Owns the voices of one runtime and advances them once per frame.
class AudioSystem : public FrameSystem
{
public:
    explicit AudioSystem(Runtime& runtime);
    int Order() const override { return 300; }

    static AudioSystem& Current();

    void OnAfterLateUpdate() override;
    void OnComponentDestroyed(Component& component) override;

    const std::vector<AudioVoice>& Voices() const { return voices; }
    /// The voice's output volume: source volume, one-shot scale and listener volume, or 0
    /// while the source or the listener is muted.
    static float Gain(const AudioVoice& voice);

    // Used by AudioSource.
    void Start(AudioSource& source, AudioClipPtr clip, bool oneShot, float volumeScale);
    void StopMain(AudioSource& source);
    void StopAll(AudioSource& source);
    void SetPaused(AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;
    const AudioVoice* MainVoice(const AudioSource& source) const;

private:
    Runtime& runtime;
    std::vector<AudioVoice> voices;
};

} // namespace vx
