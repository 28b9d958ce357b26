/*
 * Moves one snake: a steered head and a chain of body parts that chase it. A Move call aims the
 * head or its helper transform, steps the head forward within the playfield bounds, places the
 * local player's arrow and then lets the body follow; MoveForward and the MoveLookAt methods only
 * work out a target for it. With gradual rotation the head itself turns in Update. bodyParts and
 * snakeBodyParts share indices with the head at 0, while bodyPoses holds the body without the
 * head, so adding and clearing must keep all three in step.
 */
#include "game/snake/snake_module.h"

#include "game/core/playfield_bounds.h"
#include "game/presentation/camera_follow_zarnik.h"

#include "engine/input/input.h"
#include "engine/math/near_slerp.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/core/managers_refs.h"
#include "game/presentation/snake_head_vfx.h"
#include "game/skins/snake_skin_module.h"
#include "game/snake/snake_arrow_controller.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module_move_head_only.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"

#include <cmath>

namespace vexlo {

using vx::Quaternion;
using vx::Vector3;

// doubleSpeedValue is derived from speed here and in SetSpeed; with speed 4 and ratio 1.5 it is 6.
// Writing speed directly leaves the old boost value in place.
void SnakeModule::Awake()
{
    minDistanceToHeadAwake = minDistanceToHead;
    doubleSpeedValue = doubleSpeedRatio * speed;
}

void SnakeModule::Start()
{
    if (autoCreateHead) CreateHead();
    if (bodyParts.empty()) return;

    // Skins dress the head before the starting body is added, so every part takes the skin.
    // The menu snake is dressed by the showcase instead.
    if (snakeRefsCore && snakeRefsCore->snakeSkinModule && !snakeRefsCore->IsMenuSnake()) {
        if (snakeRefsCore->IsAI())
            snakeRefsCore->snakeSkinModule->ApplySkinRandom();
        else
            snakeRefsCore->snakeSkinModule->ApplySelectedShopSkin(false);
    }

    SnakeBodyPart* headPart = snakeBodyParts.empty() ? nullptr : snakeBodyParts[0];
    if (headPart) {
        headPart->indexInArray = 0;
        headPart->snakeRefsCore = snakeRefsCore;
    }

    if (snakeRefsCore && snakeRefsCore->snakeSizeModule) {
        // Room for the head plus beginSize parts, so 5 needs 6 entries; BindBodyPart gives the
        // pose arrays the same capacity.
        bodyParts.reserve(size_t(beginSize) + 1);
        snakeBodyParts.reserve(size_t(beginSize) + 1);
        for (int i = 0; i < beginSize; ++i) snakeRefsCore->snakeSizeModule->AddBodyPart();
    }
    headRigidBody = bodyParts[0]->GetComponent<vx::Rigidbody>();
}

// Replaces the whole snake by a lone head. Old parts are switched off, not destroyed, and all
// three lists are emptied before the template check, so a snake without a template ends up with no
// parts.
void SnakeModule::CreateHead()
{
    for (vx::Transform* part : bodyParts)
        if (part) part->gameObject().SetActive(false);
    bodyParts.clear();
    snakeBodyParts.clear();
    bodyPoses.Clear();
    if (!snakeRefsCore || !snakeRefsCore->headTemplate) return;

    vx::GameObject& head = vx::Instantiate(*snakeRefsCore->headTemplate, &transform());
    head.transform().SetPosition(headPoint ? headPoint->position() : transform().position());
    SnakeHeadModule* headModule = head.GetComponent<SnakeHeadModule>();
    bodyParts.push_back(&head.transform());
    // The entry is pushed even when it is null, which keeps snakeBodyParts on the same indices as
    // bodyParts.
    snakeBodyParts.push_back(headModule ? headModule->snakeBodyPart : head.GetComponent<SnakeBodyPart>());

    if (headModule) {
        headModule->Initialize(snakeRefsCore);
        snakeRefsCore->snakeHeadModule = headModule;
    }
    snakeRefsCore->snakeHeadVFX = head.GetComponent<SnakeHeadVFX>();
    headRigidBody = head.GetComponent<vx::Rigidbody>();

    if (snakeRefsCore->IsLocalPlayer()) {
        if (CameraFollowZarnik* follow = CameraFollowZarnik::instance) {
            follow->target = headModule && headModule->snakeHead3DModelTransform
                                 ? headModule->snakeHead3DModelTransform
                                 : &head.transform();
            follow->StartMine();
        }
    }
}

void SnakeModule::Update()
{
    const SnakeController* controller = snakeRefsCore ? snakeRefsCore->snakeController : nullptr;
    const bool arrows = controller && controller->movementType == MovementTypeEnum::arrows;
    // With arrow steering Move turns the head from the input axis, and a pull toward
    // pointToLookAtGradually would work against that.
    if (!arrows && gradualRotation) GraduallyLookAtPointToLookAtRotation();
}

void SnakeModule::GraduallyLookAtPointToLookAtRotation()
{
    TurnHeadStep(GetTouchRotationSpeed() * vx::Time::deltaTime());
}

void SnakeModule::TurnHeadStep(float maxDegrees)
{
    vx::Transform* head = GetHead();
    if (!head || !pointToLookAtGradually) return;
    const Quaternion from = head->rotation();
    const Quaternion to = pointToLookAtGradually->rotation();
    // The dot of two unit rotations is the cosine of half the angle between them; fabs treats q
    // and -q as the same rotation, and the cap keeps Acos in range. At 90 degrees apart d is
    // 0.7071 and angle 90, so maxDegrees 9 turns a tenth of the way.
    const float d = std::fmin(std::fabs(Quaternion::Dot(from, to)), 1.0f);
    // Within about 0.16 degrees the head snaps to the goal, which also keeps angle from being zero
    // in the division below.
    if (d > 0.999999f) {
        head->SetRotation(to);
        return;
    }
    const float angle = 2.0f * vx::Mathf::Acos(d) * 57.29578f;
    head->SetRotation(Quaternion::SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle)));
}

void SnakeModule::FixedUpdate()
{
    if (!zeroVelocityEveryFrame || !headRigidBody || bodyParts.empty()) return;
    // Move sets the head's place itself, so speed picked up from physics would add drift. The
    // threshold is squared: 1e-10 stands for a speed of 0.00001.
    if (headRigidBody->velocity.sqrMagnitude() >= 1e-10f) {
        headRigidBody->velocity = Vector3::zero();
        headRigidBody->angularVelocity = Vector3::zero();
    }
}

void SnakeModule::SetSpeed(float value)
{
    speed = value;
    doubleSpeedValue = doubleSpeedRatio * value;
}

Vector3 SnakeModule::HeadBodyPosition() const
{
    return headRigidBody ? headRigidBody->position() : GetHead()->position();
}

void SnakeModule::Move(const Vector3& pointToLookAt, bool handleArrowsInput, bool doubleSpeed,
                       bool updateHeadPosition)
{
    Move(pointToLookAt, 0.0f, handleArrowsInput, doubleSpeed, updateHeadPosition);
}

// The rotation speed argument is ignored; turning uses GetTouchRotationSpeed() in Update and
// rotationSpeed for arrow input. Steering comes before the step, so a head turned directly already
// steps along its new heading.
void SnakeModule::Move(const Vector3& pointToLookAt, float /*newTouchRotationSpeed*/, bool handleArrowsInput,
                       bool doubleSpeed, bool updateHeadPosition)
{
    vx::Transform* head = GetHead();
    if (!head) return;
    const bool localPlayer = snakeRefsCore && snakeRefsCore->IsLocalPlayer();
    SnakeArrowController* arrow = snakeRefsCore ? snakeRefsCore->snakeArrowController : nullptr;
    float v = BaseSpeed();

    if (handleArrowsInput) {
        if (vx::Input::GetKey(vx::KeyCode::W)) v = doubleSpeedValue;
        const float a = vx::Input::GetAxis("Horizontal");
        if (a != 0.0f) head->Rotate(Vector3::up(), rotationSpeed * vx::Time::deltaTime() * a, vx::Space::Self);
    } else {
        if (doubleSpeed) v = doubleSpeedValue;
        // A target equal to the snake root's position means no target: the head keeps its heading
        // and can still move on.
        const Vector3 rootPosition = transform().position();
        Vector3 target = pointToLookAt;
        if (localPlayer && !(target == rootPosition)) {
            target.y = head->position().y;
            if (arrow) arrow->ArrowLookAt(target);
        }
        if (!(target == rootPosition)) {
            if (gradualRotation) {
                if (pointToLookAtGradually) {
                    const Vector3 headPosition = head->position();
                    // Helper and target are both flattened to y 0, so the helper's rotation is
                    // pure yaw; the head catches up with it in TurnHeadStep.
                    pointToLookAtGradually->SetPosition({headPosition.x, 0.0f, headPosition.z});
                    pointToLookAtGradually->LookAt(Vector3(target.x, 0.0f, target.z));
                }
            } else {
                head->LookAt(Vector3(target.x, head->position().y, target.z));
            }
        }
    }

    if (snakeRefsCore && snakeRefsCore->openHeadTriggerTransform)
        snakeRefsCore->openHeadTriggerTransform->SetRotation(head->rotation());

    Vector3 step;
    const float s = vx::Time::smoothDeltaTime();
    const Vector3 from = HeadBodyPosition();
    if (updateHeadPosition) {
        const Vector3 forward = head->forward();
        // Distance is time times speed: 0.02 s at speed 5 gives 0.1 along a level forward. The y
        // part is dropped, so a tilted head does not leave its height.
        step = Vector3(s * v * forward.x, 0.0f, s * v * forward.z);
        const ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr;
        if (refs && refs->playfieldBounds) {
            const Vector3 wanted = step;
            step = refs->playfieldBounds->Slide(from, step);
            // At the edge the head turns to face along it: held against the edge, it keeps
            // sliding the same way instead of settling where it points straight out.
            if (!(step == wanted) && step.sqrMagnitude() > 1e-12f) head->SetRotation(Quaternion::LookRotation(step));
        }
        MoveHeadOnlyTo(from + step);
    }

    if (localPlayer && arrow) {
        // Where the head's body stood before this step, plus the step: the head's new place.
        arrow->transform().SetPosition(from + step);
        arrow->UpdateArrowZ();
        arrow->SetVisible(true);
    }

    if (snakeMovementType == SnakeMovementEnum::onlyHeadMoves) {
        if (snakeRefsCore && snakeRefsCore->snakeModule_MoveHeadOnly)
            snakeRefsCore->snakeModule_MoveHeadOnly->UpdateBodyPartsTransform(step);
    } else {
        ChaseBodyParts(s);
    }
}

namespace {

void PrefetchForWrite(const vx::Transform* t)
{
    const char* bytes = reinterpret_cast<const char*>(t);
    for (size_t line = 0; line < sizeof(vx::Transform); line += 64)
        __builtin_prefetch(bytes + line, 1);
}

} // namespace

// Call right after the part is pushed to bodyParts. The poses leave out the head and the new part,
// hence the 2: with a head, three bound parts and one just added, 3 + 2 matches 5.
void SnakeModule::BindBodyPart(vx::Transform& part)
{
    if (bodyParts.empty() || bodyParts.back() != &part) return;
    if (bodyPoses.size() + 2 != bodyParts.size()) return; // out of step already: parts move one by one
    if (bodyPoses.capacity() < bodyParts.capacity()) bodyPoses.Reserve(bodyParts.capacity());
    bodyPoses.Bind(part);
}

// Runs from the head backwards, each part following the already updated pose of the one ahead, so
// the order of parts matters.
void SnakeModule::ChaseBodyParts(float s)
{
    const size_t count = bodyParts.size();
    if (count < 2) return;
    // The share of the way covered per call: speed 5, s 0.02 and minDistanceToHead 0.5 give 5 *
    // 0.04 = 0.2. The cap of 0.5 holds back long frames, as s 0.1 would give 1. minDistanceToHead
    // must be above zero, and the boosted speed chosen in Move does not enter here.
    const vx::NearSlerpFixedT slerp(std::fmin(BaseSpeed() * (s / minDistanceToHead), 0.5f));

    // Neighbours are close in angle, so the float near-slerp gives the slerp without
    // transcendental calls. Setting a part's rigid-body pose directly is setting its
    // transform's, so both methods write the body's pose arrays in one pass; the part
    // objects are not touched, and their local poses follow when someone reads them.
    if (BodyPosesInOrder() && lerpBodyPartsMethod != LerpBodyPartsMethod::rigidbodyMovePosition) {
        const vx::Transform* head = bodyParts[0];
        Vector3 aheadPosition = head->position();
        Quaternion aheadRotation = head->rotation();
        Vector3* positions = bodyPoses.writablePositions();
        Quaternion* rotations = bodyPoses.writableRotations();
        const size_t parts = count - 1;
        // Entry k belongs to bodyParts[k + 1], as the head has no entry.
        for (size_t k = 0; k < parts; ++k) {
            const Vector3 position = slerp.ToGround(positions[k], aheadPosition.x, aheadPosition.z);
            const Quaternion rotation = slerp.Rotation(rotations[k], aheadRotation);
            positions[k] = position;
            rotations[k] = rotation;
            aheadPosition = position;
            aheadRotation = rotation;
        }
        bodyPoses.TouchAll();
        return;
    }

    // Part by part, for kinematic moves and for a body out of step with its pose arrays.
    // Rigid-body methods read the part ahead through its body; with the engine's bodies that
    // is the transform's pose, so one pass over the transforms serves all three methods.
    // Parts are children of this (unscaled) root: their local pose is computed here from the
    // root's pose and stored with the world pose it came from, so nothing converts back.
    vx::Transform& root = transform();
    // The local pose worked out below leaves scale out, so it holds only for a root of scale one;
    // other roots go through SetPositionAndRotation.
    const bool unscaledRoot = root.lossyScale() == Vector3::one();
    const Vector3 rootPosition = root.position();
    const Quaternion rootRotation = root.rotation();
    const bool rootAtOrigin = rootPosition == Vector3::zero() && rootRotation.x == 0.0f &&
                              rootRotation.y == 0.0f && rootRotation.z == 0.0f && rootRotation.w == 1.0f;
    const Quaternion toRootLocal = Quaternion::Inverse(rootRotation);
    const bool useBodies = lerpBodyPartsMethod != LerpBodyPartsMethod::transform;
    vx::Transform* ahead = bodyParts[0];
    Vector3 aheadPosition = ahead->position();
    Quaternion aheadRotation = ahead->rotation();
    // Each part's transform is its own heap object: fetch a few ahead so the misses overlap.
    constexpr size_t Ahead = 16;
    for (size_t i = 1; i < count; ++i) {
        if (i + Ahead < count) PrefetchForWrite(bodyParts[i + Ahead]);
        vx::Transform* part = bodyParts[i];
        const Vector3 position = slerp.ToGround(part->position(), aheadPosition.x, aheadPosition.z);
        const Quaternion rotation = slerp.Rotation(part->rotation(), aheadRotation);
        vx::Rigidbody* body = useBodies && i < snakeBodyParts.size() && snakeBodyParts[i]
                                  ? snakeBodyParts[i]->rigidbodyMine
                                  : nullptr;
        if (body && lerpBodyPartsMethod == LerpBodyPartsMethod::rigidbodyMovePosition) {
            body->MovePosition(position);
            body->MoveRotation(rotation);
        } else if (body) {
            body->SetPosition(position);
            body->SetRotation(rotation);
        } else if (unscaledRoot && part->parent() == &root) {
            // Example: an unrotated root at (10, 0, 0) gives a part at (12, 0, 3) the local
            // position (2, 0, 3).
            if (rootAtOrigin)
                part->SetLocalAndWorldPose(position, rotation, position, rotation);
            else // a product of unit rotations, unit to rounding: no renormalising
                part->SetLocalAndWorldPose(toRootLocal * (position - rootPosition), toRootLocal * rotation,
                                           position, rotation);
        } else {
            part->SetPositionAndRotation(position, rotation);
        }
        // Carries the computed pose rather than reading the part back, so the next part follows it
        // whichever setter was used.
        aheadPosition = position;
        aheadRotation = rotation;
    }
}

void SnakeModule::MoveForward(bool doubleSpeed)
{
    vx::Transform* head = GetHead();
    if (!head) return;
    Move(head->position() + 2.0f * head->forward(), false, doubleSpeed, true);
}

void SnakeModule::MoveLookAtUIDirectionFromCamera(const vx::Vector2& uiDirection, bool doubleSpeed)
{
    vx::Transform* head = GetHead();
    if (!head) return;
    const vx::Camera* camera =
        snakeRefsCore && snakeRefsCore->managersRefs ? snakeRefsCore->managersRefs->mainCamera : nullptr;
    const Vector3 forward = camera ? camera->transform().forward() : Vector3::forward();
    const Vector3 right = camera ? camera->transform().right() : Vector3::right();
    const Vector3 d = uiDirection.y * forward + uiDirection.x * right;
    // Lengthens d by 5 units so that a slight push still aims well away from the head: length 0.5
    // becomes 5.5. Move ignores the height that a tilted camera puts into d.
    Move(head->position() + d + 5.0f * d.normalized(), false, doubleSpeed, true);
}

void SnakeModule::MoveLookAtDirectionFromHead(const vx::Vector2& direction)
{
    vx::Transform* head = GetHead();
    if (!head) return;
    const Vector3 h = head->position();
    Move(Vector3(h.x + direction.x, h.y, h.z + direction.y), false, false, true);
}

// Stacks the body parts on one point; they spread out again as the head moves on and the chase
// resumes.
void SnakeModule::MoveSnakeToImmediate(const Vector3& targetPosition)
{
    if (bodyParts.empty()) return;
    MoveHeadOnlyTo(targetPosition);
    for (size_t i = 1; i < bodyParts.size(); ++i) bodyParts[i]->SetPosition(targetPosition);
    // Without automatic syncing, physics would keep the old positions until its next sync.
    if (!vx::Physics::autoSyncTransforms()) vx::Physics::SyncTransforms();
}

// The rigid body takes all of targetPos, height included, while the transform path keeps the
// head's own y. Move adds a flat step to the current position, so it changes no height either way.
void SnakeModule::MoveHeadOnlyTo(const Vector3& targetPos)
{
    vx::Transform* head = GetHead();
    if (!head) return;
    if (moveByRigidbody && headRigidBody) {
        headRigidBody->MovePosition(targetPos);
        return;
    }
    const Vector3 h = head->position();
    head->Translate(Vector3(targetPos.x - h.x, 0.0f, targetPos.z - h.z), vx::Space::World);
}

void SnakeModule::LookAtImmediatly(const Vector3& position)
{
    vx::Transform* head = GetHead();
    if (!head) return;
    // Taking the head's own height makes this a pure yaw turn, done at once instead of through
    // TurnHeadStep.
    const Vector3 point(position.x, head->position().y, position.z);
    head->LookAt(point);
    if (pointToLookAtGradually) pointToLookAtGradually->SetPosition(point);
}

} // namespace vexlo
