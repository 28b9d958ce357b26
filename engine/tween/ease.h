#pragma once
// Easing curves: map a tween's normalised time t in [0, 1] to its progress. Every curve is
// exactly 0 at t <= 0 and exactly 1 at t >= 1; Back and Elastic overshoot in between.

#include <cstdint>

namespace vx {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The curve a tween uses unless SetEase says otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// Number of curves, for tables that cover them all.
inline constexpr int kEaseCount = int(Ease::InOutBounce) + 1;

/// Progress of `ease` at normalised time t (clamped to [0, 1]).
float EvaluateEase(Ease ease, float t);

/// The curve's name as written in the enum ("OutQuad"); "Unknown" for values out of range.
const char* EaseName(Ease ease);

} // namespace vx
