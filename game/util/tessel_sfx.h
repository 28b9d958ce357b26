#pragma once
// TesselSFX: short sounds played two ways.
// - Important sounds compete by priority: one is tracked at a time; while it plays, a request
//   of equal or lower priority is refused and a higher one stops it and takes its place. A
//   finished sound never blocks, whatever its priority.
// - Normal sounds overlap: played directly, or copied into the next source of a rotating pool
//   (ten sources: the eleventh sound reuses the oldest), so a new one never cuts another off.
// Important sounds never stop pooled ones.

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace vx {
class AudioSource;
}

namespace vexlo {

/// The scene's sound-effect service; a simple singleton (the last one created is `instance`).
class TesselSFX : public vx::Behaviour
{
public:
    static constexpr bool SINGLE_IMPORTANT_SFX_MODE = true;
    static constexpr bool IMPORTANT_STOPS_NORMAL = false;
    static constexpr const char* kEmptyPoolError = "no audio sources in Tessel sfx ";

    static inline TesselSFX* instance = nullptr;

    bool isSimpleSingleton = true;
    std::string note = "the pool is expected to hold ten audio sources";
    std::string defaultAudioMixerGroup; // the group PlayAudioClip plays into
    std::vector<vx::AudioSource*> audioSourcesPool;
    int audioSourcesCounter = 0;
    // Designer try-out values: PlayTestSounds plays them.
    vx::AudioClipPtr testAudioClip;
    vx::AudioSource* testAudioSource = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Plays `source` as the important sound unless the tracked one still plays at a priority
    /// of at least `priority`; a lower one still playing is stopped. True when it played.
    static bool TryPlayImportantSFX(vx::AudioSource& source, int priority);
    /// A tracked source exists, was played as important, and still plays.
    static bool IsPreviousImportantAudioSourcePlaying();
    /// Plays `source` directly; nothing is tracked.
    static void TryPlayNormalSFXInParallel(vx::AudioSource& source);

    /// Copies the target's clip, volume, mixer group, pitch and spatial blend into the next
    /// pool source and plays it; with an empty pool, logs kEmptyPoolError and plays nothing.
    void PlayAudioClipFromAudioSource(const vx::AudioSource& targetAudioSource);
    /// The same with this clip, volume and pitch, defaultAudioMixerGroup and a fully
    /// two-dimensional blend.
    void PlayAudioClip(vx::AudioClipPtr clip, float volume, float pitch);
    /// Through the scene's pool when there is a TesselSFX, else `source` itself: for sounds
    /// that must overlap (the score coins) and still play in a scene built without the service.
    static void PlayPooledOrDirect(vx::AudioSource& source);
    /// Plays testAudioClip through the pool and testAudioSource as an important sound.
    void PlayTestSounds();

    /// The tracked important sound's priority, -1 before the first (or after a reset).
    static int previousPriority();
    static bool previousIsImportant();
    /// Forgets the tracked important sound and the instance (a new runtime).
    static void ResetStatics();

private:
    /// The pool source that plays next (advancing the cursor), or null with the error logged.
    vx::AudioSource* NextPoolSource();
};

} // namespace vexlo
