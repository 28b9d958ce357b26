/*
 * Maps each GameSound to its clip name and its source slot, and publishes the collection that woke
 * last as the instance PlayGameSound reads.
 */
#include "game/util/sfx_collection_2d.h"

namespace vexlo {

const char* ClipNameOf(GameSound sound)
{
    switch (sound) {
    case GameSound::Eat:
        return "Eat";
    case GameSound::Kill:
        return "Kill";
    case GameSound::Death:
        return "Death";
    case GameSound::Coin:
        return "Coin";
    case GameSound::StreakCoin:
        return "StreakCoin";
    case GameSound::Button:
        return "Button";
    case GameSound::Countdown:
        return "Countdown";
    case GameSound::NewCharacter:
        return "NewCharacter";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new one is not handled.
    return "";
}

void SFXCollection2D::Awake()
{
    instance = this;
}

void SFXCollection2D::OnDestroy()
{
    // A newer collection may have taken over, and its pointer must survive this one's destruction.
    if (instance == this) instance = nullptr;
}

vx::AudioSource* SFXCollection2D::SourceOf(GameSound sound) const
{
    switch (sound) {
    case GameSound::Eat:
        return eat;
    case GameSound::Kill:
        return kill;
    case GameSound::Death:
        return death;
    case GameSound::Coin:
        return coin;
    case GameSound::StreakCoin:
        return streakCoin;
    case GameSound::Button:
        return button;
    case GameSound::Countdown:
        return countdown;
    case GameSound::NewCharacter:
        return newCharacter;
    }
    // PlayGameSound treats null as nothing to play and returns false.
    return nullptr;
}

} // namespace vexlo
