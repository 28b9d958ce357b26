#pragma once
// Punch and shake curves: offsets from a start value that begin and end at exactly zero, so a
// punched or shaken property always returns to where it started.

#include "engine/math/vector3.h"

#include <cstdint>

namespace vx {

/// Factor of the punch vector at normalised time t in [0, 1]: `vibrato` oscillations (at least
/// one) whose amplitude decays linearly to 0 at t = 1; the swings back past the start are
/// scaled by `elasticity` clamped to [0, 1] (0: no back-swing, 1: as far back as forward).
/// The first peak, at t = 1 / (4 vibrato), is close to 1.
float PunchCurve(float t, int vibrato, float elasticity);

/// Shake offset at normalised time t in [0, 1] over `duration` seconds. The shake visits
/// max(2, vibrato x duration) - 1 random points between two rests at 0 and moves linearly
/// between them; each point is `strength` (per axis) times a unit direction that alternates
/// around a random base axis and deviates from it by up to `randomness` degrees (0..180).
/// With fadeOut the points shrink linearly towards the end. The same seed gives the same shake.
Vector3 ShakeOffset(float t, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool fadeOut, uint32_t seed);

} // namespace vx
