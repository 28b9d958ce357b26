#pragma once
// AudioSystem: the voices now playing, advanced once per frame after LateUpdate by the real
// time that passed (game time scale and pauses of the game do not slow sounds down). A voice
// ends when its position passes the clip's last sample, unless it loops.
//
// Headroom: many voices at once could sum past full scale and clip. MixScale gives the one
// master gain that keeps the sum of every voice's peak at its gain within 1; a front end
// multiplies each voice's Gain by it. A lone sound plays at its own gain (the scale is 1);
// only a crowd is turned down, all of it alike.

#include "engine/audio/audio_clip.h"
#include "engine/scene/runtime.h"

#include <string>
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
    /// The voice's output volume: source volume, one-shot scale, its mixer group's volume and
    /// listener volume, or 0 while the source or the listener is muted.
    static float Gain(const AudioVoice& voice);
    /// The master gain for these voices: 1 while the sum of peak * Gain stays within 1, else
    /// the factor that brings that sum down to 1. Every mixed sample then stays in [-1, 1].
    static float MixScale(const std::vector<AudioVoice>& voices);

    /// The clip names of the voices started since the last call, oldest first (at most the
    /// last kStartedKept of them).
    std::vector<std::string> TakeStartedClipNames();
    static constexpr size_t kStartedKept = 64;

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
    std::vector<AudioClipPtr> started; // capacity kStartedKept, reserved once
};

} // namespace vx
