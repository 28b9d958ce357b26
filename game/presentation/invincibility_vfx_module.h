#pragma once
// InvincibilityVFXModule: the light beam around the shielded local player, grown in and shrunk
// away by scale tweens and carried along with the player's head.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace vx {
class GameObject;
class MeshRenderer;
class Transform;
} // namespace vx

namespace vexlo {

class ManagersRefs;

/// Hidden from creation (renderer off, component off, rotation paused). While enabled it
/// follows the player's head after every frame's updates; hiding switches it off again once
/// the shrink tween is done.
class InvincibilityVFXModule : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    vx::GameObject* artGO = nullptr;
    /// Scaled with the player's size.
    vx::Transform* artTransform = nullptr;
    /// Scaled by the show and hide tweens.
    vx::Transform* tweenScaleTransform = nullptr;
    vx::MeshRenderer* lightBeamMeshRenderer = nullptr;
    /// A looping rotation, played while the beam shows.
    vx::TweenHandle rotationAnimation;
    vx::Vector3 lightToPlayerOffset{0, 0.05f, 0};
    vx::Ease tweenEase = vx::Ease::InSine;
    /// A designer's note of the show and hide durations; the callers pass their own.
    float e_tweenDuration = 1;

    /// The beam's narrow resting scale, grown from and shrunk to.
    static constexpr vx::Vector3 kNarrowScale{0.05f, 1, 0.05f};

    void Awake() override;
    void LateUpdate() override;

    /// Grows the beam in (`showIt`) or shrinks it away over `tweenDuration` seconds.
    void ShowInvincibilityVFX(bool showIt, float tweenDuration);
    void SetScale(const vx::Vector3& newScale);
    void ActivateArtGO(bool isActive);
    /// True while the beam is drawn (showing, or shrinking away).
    bool IsShown() const;
};

} // namespace vexlo
