#pragma once
// SFXCollection2D: the scene's sound sources, one per game moment. Each slot is a source with
// the moment's clip and volume; the pooled moments are copied into TesselSFX's pool when they
// play, so one slot can sound many times at once.

#include "engine/scene/component.h"

namespace vx {
class AudioSource;
}

namespace vexlo {

/// The moments of the game that make a sound.
enum class GameSound { Eat, Kill, Death, Coin, StreakCoin, Button, Countdown, NewCharacter };

/// "Eat", "Kill", ...: the clip names of data/audio/clips.json.
const char* ClipNameOf(GameSound sound);

/// The collection of sound sources; the last one created is `instance`.
class SFXCollection2D : public vx::Behaviour
{
public:
    static inline SFXCollection2D* instance = nullptr;

    vx::AudioSource* newCharacter = nullptr; // a newly unlocked skin (the important path)
    vx::AudioSource* eat = nullptr;
    vx::AudioSource* kill = nullptr;
    vx::AudioSource* death = nullptr;
    vx::AudioSource* coin = nullptr;
    vx::AudioSource* streakCoin = nullptr;
    vx::AudioSource* button = nullptr;
    vx::AudioSource* countdown = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// The slot of a moment (null when the scene left it empty).
    vx::AudioSource* SourceOf(GameSound sound) const;
};

} // namespace vexlo
