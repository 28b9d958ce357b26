#pragma once
// SnakeHeadModule: the head object's parts, as the other snake modules reach them.

#include "engine/scene/component.h"

#include <vector>

namespace vx {
class Rigidbody;
class SphereCollider;
class Transform;
} // namespace vx

namespace vexlo {

class SnakeRefsCore;
class SnakeBodyPart;
class SnakeHeadFrontCollider;
class SnakeHeadBackCollider;
class OnCollisionCallbackZarnik;
class OnTriggerEnterCallbackZarnik;
class CrownModuleZarnik;
class SnakeHeadCollision;
class FeverTimerGUIModule;

/// On the head object, filled by the head template. Initialize names the owner snake.
class SnakeHeadModule : public vx::Behaviour {
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
    OnCollisionCallbackZarnik* onCollisionCallback = nullptr;
    OnTriggerEnterCallbackZarnik* onTriggerEnterCallbackZarnik = nullptr;
    vx::Transform* dustParticlesPoint = nullptr;
    /// The visible head model; the camera follows it.
    vx::Transform* snakeHead3DModelTransform = nullptr;
    SnakeHeadFrontCollider* snakeHeadFrontCollider = nullptr;
    SnakeHeadBackCollider* snakeHeadBackCollider = nullptr;
    /// The sphere trigger that reaches orbs and items.
    vx::SphereCollider* energyEatingTrigger = nullptr;
    /// Where eaten orbs fly to.
    vx::Transform* energyTweenToPoint = nullptr;
    vx::Rigidbody* rigidbodyMine = nullptr;
    vx::Transform* arrowPoint = nullptr;
    vx::Transform* skinParent = nullptr;
    vx::Transform* skinTransform = nullptr;
    SnakeBodyPart* snakeBodyPart = nullptr;
    CrownModuleZarnik* crownModuleZarnik = nullptr;
    vx::Transform* startScaleTransform = nullptr;
    SnakeHeadCollision* snakeHeadCollision = nullptr;
    vx::Transform* invincibilityVFXPoint = nullptr;
    FeverTimerGUIModule* feverTimerGUIModule = nullptr;
    // Probe origins of the AI: each casts along its own forward axis.
    vx::Transform* aiWallRaycastOrigin = nullptr;
    vx::Transform* checkCapsuleOrigin = nullptr;
    vx::Transform* checkCapsuleOriginRight = nullptr;
    vx::Transform* checkCapsuleOriginLeft = nullptr;
    std::vector<vx::Transform*> aiWallRaycastOriginArray;

    /// Stores the owner here and in the front collider, back collider and body-part component.
    void Initialize(SnakeRefsCore* owner);
};

} // namespace vexlo
