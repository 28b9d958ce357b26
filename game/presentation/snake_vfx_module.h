#pragma once
// SnakeVFXModule: the death of a computer snake as the player sees it: every part shrinks away
// and bursts in red, from the head to the tail, while the body lies where it died.

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

#include <vector>

namespace vx {
class Transform;
}

namespace vexlo {

class SnakeRefsCore;

/// One per snake (SnakeRefsCore::snakeVFXModule). The shrink plays on what is drawn (the head's
/// art, the parts' meshes), never on the parts' colliders. The bursts are paced by Update as
/// each part's shrink begins.
class SnakeVFXModule : public vx::Behaviour
{
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
    /// Each part shrinks to this fraction of its resting scale.
    float killTargetScale = 0.1f;
    float killScaleDownDuration = 0.15f;
    /// Between one part's shrink and the next one's.
    float killDelay = 0.03f;
    vx::Ease killEase = vx::Ease::InBack;
    // Settings kept for a pulse that nothing plays.
    float scaleUpDuration = 0.2f;
    float scaleUpRelativeAddition = 1.3f;
    float scaleDownDuration = 0.2f;
    float delayforNextBodyPart = 0.1f;
    vx::Transform* testBodyPart = nullptr;
    std::vector<vx::Transform*> testBodyParts;
    /// Particles per part's burst.
    int explodeParticlesCount = 6;
    /// A long body's wave is paced faster so that it is over by this share of the respawn delay.
    float killWaveShareOfRespawn = 0.8f;

    static constexpr vx::Color kKillBurstColor{1, 0, 0, 1};

    /// Shrinks and bursts the snake's whole body, head first.
    void KillPulseBodyParts();
    /// Shrinks and bursts these body transforms, one every killDelay seconds.
    void KillPulseBodyParts(const std::vector<vx::Transform*>& bodyParts);
    /// Settles the part's running tweens, then shrinks it after `delay` seconds.
    void KillPulseBodyPart(vx::Transform& bodyPart, float delay);
    /// Bursts every part in the colour of the snake's skin.
    void ExplodeBodyPartsVFX();
    void ExplodeBodyPartsVFX(vx::Transform& targetBodyPart, const vx::Color& color);
    /// Stops every effect on the body and puts all it draws back at its resting scale.
    void ResetTweensAndScale();

    /// True while a death's bursts are still to come.
    bool IsKillWaveRunning() const { return !pendingBursts.empty(); }

    void Awake() override { pendingBursts.reserve(kReservedBursts); }
    void Update() override;

private:
    struct PendingBurst
    {
        vx::Transform* part = nullptr;
        float due = 0; // game time its shrink begins
    };
    static constexpr size_t kReservedBursts = 512;
    std::vector<PendingBurst> pendingBursts;
};

} // namespace vexlo
