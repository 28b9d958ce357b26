#pragma once
// What a head meets: orbs are eaten, items picked up, and any part of another snake kills the
// owner of this head.

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <string>

namespace vx {
class Collider;
class ParticleEmitter;
class Transform;
struct Collision;
} // namespace vx

namespace vexlo {

class SnakeHeadModule;
class SnakeRefsCore;
class IOEatableObject;

/// On the head object (with its rigid body), so it hears the contacts of all the head's
/// colliders. A contact with another snake kills this head's snake when this head made it: its
/// front collider or centre sphere touched any part of the other snake, unless that part is the
/// other head's front and the other head points at this one much more squarely than this one
/// points back (a ram into this head's side). A back collider never kills its own snake. When
/// both sides qualify (head-on), the contact handled first kills its snake and the other finds
/// its killer dead. A snake never hits itself, and a dead
/// snake neither dies again nor kills.
class SnakeHeadCollision : public vx::Behaviour
{
public:
    vx::Transform* frontHeadPoint = nullptr; // debug
    vx::Collider* headFrontCollider = nullptr;
    SnakeHeadModule* snakeHeadModule = nullptr;
    vx::Transform* testPoint = nullptr;                    // debug
    vx::Transform* testInversePointChild = nullptr;        // debug
    vx::Transform* testCollsionPointVisualizers = nullptr; // debug
    vx::Collider* testCollider = nullptr;                  // debug
    bool breakOnTriggerEnter = false;                      // debug
    bool breakOnLocalPlayerLoss = false;                   // debug
    bool eatingEnergyPulseEnabled = true;
    bool eatingEnergyPulseOnlyLocalPlayer = true;
    float energyTweenDuration = 0.1f;
    float energyTweenTargetScale = 0.25f;
    bool energyScoreUpGUIEnabled = true;
    vx::Vector3 scoreUpViewportPosition{0.5f, 0.75f, 10};
    vx::Vector3 deltaMovement{0, 1, 0};
    float duration = 0.5f;
    float stillDuration = 0;
    /// Reused for the "+<points>" text.
    std::string scoreUpText;
    bool emitCollectEnergyParticles = true;
    bool emitCollectEnergyParticlersOnlyLocalPlayer = true;
    vx::Color collectEnergyParticlesColor{1, 0.92156863f, 0.015686275f, 1};
    bool breakOnCollisionStay = false; // debug
    bool logCollisionDetails = false;  // debug
    bool logIsPointOver = false;       // debug
    bool visualizeIsPointOver = false; // debug
    /// The burst played at the head's dustParticlesPoint when an orb is eaten; found there at wake.
    vx::ParticleEmitter* collectEnergyParticles = nullptr;

    /// Finds the head module (and registers in it), the front collider and the particle burst.
    void Awake() override;
    void OnTriggerEnter(vx::Collider& mine, vx::Collider& other) override;
    /// Handled like a trigger contact when the first contact point is on headFrontCollider.
    void OnCollisionEnter(const vx::Collision& collision) override;
    /// Handles a contact with testCollider.
    void TestOnTriggerEnter();

    /// The contact rules for a contact of this head's collider `mine` with `other`, by the
    /// other's tag. `mine` null means the contact is taken as the front collider's.
    void HandleContact(vx::Collider* mine, vx::Collider& other);

private:
    SnakeRefsCore* Owner() const;
    /// Whether this head, through its collider `mine`, ran into `other` of `otherSnake` (see the
    /// class note).
    bool MadeTheContact(const vx::Collider* mine, const vx::Collider& other, const SnakeRefsCore& otherSnake) const;
    void EatEnergy(SnakeRefsCore& eater, IOEatableObject& orb);
};

} // namespace vexlo
