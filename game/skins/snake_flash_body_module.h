#pragma once
// SnakeFlashBodyModule: the body flashes to another material for a moment (white on a kill,
// the cancelled-hit colour when fever's extra hit is used up), then takes its skin back.

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"

namespace vexlo {

class SnakeRefsCore;
class SnakeBodyPart;

/// Flashes parts 1 up to (not including) min(part count, maxBodyPartsToFlash); the head never
/// flashes. Timeline of FlashSnakeBodyWhite with the defaults (game time):
///   t = 0       parts white
///   t = 0.145   each part back to its own skin material (its pattern colour), flashCount 1
///   done once flashCount reaches numberOfFlashes (then it is 0 again); more flashes repeat
///   white after flashBackDuration.
class SnakeFlashBodyModule : public vx::Behaviour
{
public:
    vx::MaterialPtr whiteMaterial;
    vx::MaterialPtr extraHitCancelMaterial;
    SnakeRefsCore* snakeRefsCore = nullptr;
    float flashDuration = 0.145f;
    float flashBackDuration = 0.145f;
    int numberOfFlashes = 1;
    int maxBodyPartsToFlash = 100;
    float extraHitCancelledFlashDuration = 0.15f;
    SnakeBodyPart* testSnakeBodyPart = nullptr;
    vx::TimerHandle timer;
    int flashCount = 0;

    /// Finds the owner and makes the two flash materials when the scene gave none.
    void Awake() override;

    void FlashSnakeBodyWhite();
    void FlashExtraHitCancelled();
    void FlashToThenBack(const vx::MaterialPtr& material, float duration);
    /// Sets the flashed range to `material`; false (nothing changed) without a body or a skin.
    bool FlashSnakeBody(const vx::MaterialPtr& material);
    void FlashBack();

private:
    int FlashEnd() const;
};

} // namespace vexlo
