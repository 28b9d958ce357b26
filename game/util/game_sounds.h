#pragma once
// PlayGameSound: the one call a game moment makes to sound. It plays the moment's slot of
// SFXCollection2D through TesselSFX: the unlock sound on the important path, every other one
// through the rotating pool, so they overlap without cutting one another off. A moment that
// happens many times in one frame (a snake eating a cluster of orbs) sounds at most
// kMaxStartsPerFrame times in it. Without the collection or the service (a scene built
// without sound) nothing plays.

#include "game/util/sfx_collection_2d.h"

namespace vexlo {

inline constexpr int kMaxStartsPerFrame = 2;

/// Plays the sound of `sound`; false when nothing was started (no scene sound, the frame's
/// cap reached, or an important sound of higher priority still playing).
bool PlayGameSound(GameSound sound);

/// Forgets the per-frame counts (a new runtime).
void ResetGameSoundCounts();

} // namespace vexlo
