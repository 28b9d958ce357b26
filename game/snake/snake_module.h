#pragma once
// SnakeModule: moves one snake on the ground plane. It owns the body list (index 0 is the
// head), creates the head at Start, turns the head toward a target at a limited rate every
// frame, advances it on every movement step and makes the body follow.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/pose_buffer.h"

#include <vector>

namespace vx {
class Rigidbody;
class Transform;
} // namespace vx

namespace vexlo {

class SnakeRefsCore;
class SnakeBodyPart;

/// How the body follows the head.
enum class SnakeMovementEnum { lerpBodyParts = 0, onlyHeadMoves = 1 };
/// How a chasing part's new pose is applied.
enum class LerpBodyPartsMethod { transform = 0, rigidbodyPosition = 1, rigidbodyMovePosition = 2 };

/// Movement of one snake. The controller (or the AI brain) calls one movement step per update;
/// the turning step runs in every frame update while this component is enabled.
///
/// Body following (chase step): each part, from the head backward, moves toward the already
/// moved part ahead of it (flattened to y = 0) by the fraction t = min(v * s / minDistanceToHead,
/// 0.5) of the way, v being the base speed and s the smoothed frame time. At a steady speed the
/// gap g settles where t * g equals the distance the part ahead moved (v * s), so g is
/// minDistanceToHead at any speed and frame rate while t stays below its cap. A boost moves the
/// head faster without raising t, so the body stretches while it lasts.
class SnakeModule : public vx::Behaviour {
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
    /// Where the head is placed when it is created.
    vx::Transform* headPoint = nullptr;
    bool autoCreateHead = true;
    /// The head, then the body parts from front to tail (contiguous, walked every step).
    std::vector<vx::Transform*> bodyParts;
    /// The same parts' components, in the same order as `bodyParts`.
    std::vector<SnakeBodyPart*> snakeBodyParts;
    /// The body parts' poses (bodyParts[1] onward, in the same order), which the chase step
    /// writes in one pass and physics and the renderer read. While its size is one less than
    /// the length of `bodyParts`, element k is part k + 1; whoever adds, removes or reorders
    /// parts keeps it so (see BindBodyPart), otherwise the chase moves parts one by one.
    vx::PoseBuffer bodyPoses;
    /// Body parts added behind the head at Start.
    int beginSize = 0;
    /// Where speed growth stops for AI snakes.
    float AIMaximumSpeed = 16;
    float AI_DEFAULT_TOUCH_ROTATION_SPEED = 400;
    float AI_ESCAPE_ROTATION_SPEED = 300;
    SnakeMovementEnum snakeMovementType = SnakeMovementEnum::lerpBodyParts;
    LerpBodyPartsMethod lerpBodyPartsMethod = LerpBodyPartsMethod::transform;
    /// Move the head through its rigid body's kinematic move instead of its transform.
    bool moveByRigidbody = false;
    /// Units per second; write it through SetSpeed so the boost speed follows.
    float speed = 10;
    float doubleSpeedRatio = 1.7f;
    /// Where speed growth stops for the local player.
    float maximumSpeed = 17;
    /// The boosted speed: always doubleSpeedRatio * speed.
    float doubleSpeedValue = 17;
    /// Turn toward the target at a limited rate rather than at once.
    bool gradualRotation = true;
    /// Degrees per second.
    float touchRotationSpeed = 400;
    bool zeroVelocityEveryFrame = true;
    /// Guide object whose rotation is the heading the head turns toward.
    vx::Transform* pointToLookAtGradually = nullptr;
    /// Degrees per second under keyboard-arrow control.
    float rotationSpeed = 50;
    /// The body spacing.
    float minDistanceToHead = 0.25f;
    /// The spacing to return to on reset (copied at wake).
    float minDistanceToHeadAwake = 0.25f;
    vx::Rigidbody* headRigidBody = nullptr;
    float extraSpeed = 0;
    float extraTouchRotation_FastTurnItem = 0;
    float extraRVSpeed = 0;
    float extraFeverSpeed = 0;

    void Awake() override;
    /// Creates the head (with `autoCreateHead`) and the starting body.
    void Start() override;
    /// The turning step.
    void Update() override;
    /// Keeps contacts from pushing the head.
    void FixedUpdate() override;

    /// One movement step toward a world point: turn (or set the heading to turn toward),
    /// advance the head by one step of speed, move the body. With `handleArrowsInput` the
    /// keyboard steers instead and the point is not used.
    void Move(const vx::Vector3& pointToLookAt, bool handleArrowsInput, bool doubleSpeed, bool updateHeadPosition);
    /// The same; `newTouchRotationSpeed` is ignored.
    void Move(const vx::Vector3& pointToLookAt, float newTouchRotationSpeed, bool handleArrowsInput, bool doubleSpeed,
              bool updateHeadPosition);
    /// One step straight on.
    void MoveForward(bool doubleSpeed);
    /// One step toward a screen-space direction (the joystick vector), mapped through the main
    /// camera's forward and right axes.
    void MoveLookAtUIDirectionFromCamera(const vx::Vector2& uiDirection, bool doubleSpeed);
    /// One step toward head + (direction.x, 0, direction.y).
    void MoveLookAtDirectionFromHead(const vx::Vector2& direction);
    /// Teleports the head and stacks every body part on the point.
    void MoveSnakeToImmediate(const vx::Vector3& targetPosition);
    /// Moves the head on the ground plane to the point's x and z (its height never changes).
    void MoveHeadOnlyTo(const vx::Vector3& targetPos);
    /// Turns the head at once toward the point (at head height) and puts the guide there.
    void LookAtImmediatly(const vx::Vector3& position);
    /// One turning step, unconditionally.
    void GraduallyLookAtPointToLookAtRotation();
    /// The head's transform; null before the head exists.
    vx::Transform* GetHead() const { return bodyParts.empty() ? nullptr : bodyParts[0]; }

    float Speed() const { return speed; }
    /// Stores the speed and recomputes the boost speed.
    void SetSpeed(float value);
    void UpdateDoubleSpeed() { doubleSpeedValue = doubleSpeedRatio * speed; }
    void SetTouchRotationSpeed(float value) { touchRotationSpeed = value; }
    /// The turn rate with the fast-turn bonus.
    float GetTouchRotationSpeed() const { return touchRotationSpeed + extraTouchRotation_FastTurnItem; }
    /// Speed plus every bonus: the speed of an unboosted step.
    float BaseSpeed() const { return speed + extraSpeed + extraRVSpeed + extraFeverSpeed; }

    /// The chase step over the whole body with smoothed frame time `s`; allocates nothing.
    void ChaseBodyParts(float s);
    /// Binds the part just appended to `bodyParts` to `bodyPoses`, keeping the two in step.
    void BindBodyPart(vx::Transform& part);
    /// Whether `bodyPoses` holds bodyParts[1] onward in order.
    bool BodyPosesInOrder() const { return bodyPoses.size() + 1 == bodyParts.size(); }

private:
    void CreateHead();
    void TurnHeadStep(float maxDegrees);
    vx::Vector3 HeadBodyPosition() const;
};

} // namespace vexlo
