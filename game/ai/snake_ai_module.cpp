/*
 * Connects an AI snake's states to its body. UpdateMine runs the current state, which calls back
 * here to find orbs, dodge, or move, and the moves are passed to the snake module. The dodge
 * methods steer by themselves and return true when they did, so a caller should not add a second
 * move unless it means to. Dodging snakes also keeps counters between calls, which ResetAIVars
 * clears.
 */
#include "game/ai/snake_ai_module.h"

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "game/ai/collect_energy_state.h"
#include "game/ai/name_from_list_generator_zarnik.h"
#include "game/ai/simple_state_machine_zarnik.h"
#include "game/core/managers_refs.h"
#include "game/core/playfield_bounds.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void SnakeAIModule::Awake()
{
    if (!snakeRefsCore) snakeRefsCore = GetComponent<SnakeRefsCore>();
    if (!simpleStateMachineZarnik) simpleStateMachineZarnik = GetComponent<SimpleStateMachineZarnik>();
}

void SnakeAIModule::Start()
{
    // Set before the AI test and before StartBrain, which does nothing until it is true.
    startedMine = true;
    if (!snakeRefsCore || !snakeRefsCore->IsAI()) return;
    StartBrain();
    if (!applyRandomName) return;
    NameFromListGeneratorZarnik* names = NameFromListGeneratorZarnik::instance;
    // A generator set in the managers' references wins over the shared instance.
    if (snakeRefsCore->managersRefs && snakeRefsCore->managersRefs->nameFromListGeneratorZarnik)
        names = snakeRefsCore->managersRefs->nameFromListGeneratorZarnik;
    if (names && snakeRefsCore->ioPlayerData)
        snakeRefsCore->ioPlayerData->playerName = names->GetRandomUniqueString();
}

void SnakeAIModule::StartBrain()
{
    // Does nothing while a state is current, so repeated calls do not restart the brain; after
    // StopBrain the next call starts it again with orb collecting.
    if (startedMine && simpleStateMachineZarnik && collectEnergyState && !simpleStateMachineZarnik->currentState)
        simpleStateMachineZarnik->ChangeState(*collectEnergyState);
}

void SnakeAIModule::StopBrain()
{
    if (simpleStateMachineZarnik) simpleStateMachineZarnik->Stop();
}

void SnakeAIModule::UpdateMine()
{
    if (simpleStateMachineZarnik) simpleStateMachineZarnik->UpdateActiveState();
}

vx::Transform* SnakeAIModule::Head() const
{
    return snakeRefsCore && snakeRefsCore->snakeModule ? snakeRefsCore->snakeModule->GetHead() : nullptr;
}

// One capsule check per probe asked: a check stops at its first hit, and the side probe is asked
// only when the front one is blocked. Fetching the colliders around both probes with one overlap
// query costs more: it collects everything in a hull several times a probe's area.
bool SnakeAIModule::ProbeBlocked(const vx::Transform* origin) const
{
    // A missing origin reads as clear: no dodge in front, and a free right side when asked for the
    // side probe.
    if (!origin) return false;
    const vx::Vector3 from = origin->position();
    return vx::Physics::CheckCapsule(from, from + origin->forward() * castDistance, sphereRadius,
                                     otherSnakesLayerMask);
}

bool SnakeAIModule::RotateAwayFromOtherSnakes()
{
    if (!snakeRefsCore || !snakeRefsCore->snakeHeadModule || !snakeRefsCore->snakeModule) return false;
    SnakeHeadModule& head = *snakeRefsCore->snakeHeadModule;
    SnakeModule& movement = *snakeRefsCore->snakeModule;
    // Reset on every call, so the escape speed chosen below lasts only until the next check.
    movement.touchRotationSpeed = movement.AI_DEFAULT_TOUCH_ROTATION_SPEED;

    const bool frontBlocked = ProbeBlocked(head.checkCapsuleOrigin);
    // The count may dip to -1 at the end of a call and is raised to 0 here, so long clear
    // stretches cannot store up credit against later left turns. From 2, two clear calls bring it
    // to 0.
    if (rotatedLeftCount < 0) rotatedLeftCount = 0;
    if (!frontBlocked) {
        --rotatedLeftCount;
        return false;
    }

    const SnakeRefsCore* local =
        snakeRefsCore->managersRefs ? snakeRefsCore->managersRefs->localPlayer : nullptr;
    const vx::Transform* localHead = local && local->snakeModule ? local->snakeModule->GetHead() : nullptr;
    // The first wall ray origin stands for this head's place. Squared lengths are compared to
    // avoid a root: a castDistance of 5 gives a reach of 8, so the local player's head counts as
    // near up to a squared distance of 64.
    if (localHead && !head.aiWallRaycastOriginArray.empty() && head.aiWallRaycastOriginArray[0]) {
        const float reach = castDistance + 3;
        if ((head.aiWallRaycastOriginArray[0]->position() - localHead->position()).sqrMagnitude() <=
            reach * reach)
            movement.touchRotationSpeed = movement.AI_ESCAPE_ROTATION_SPEED;
    }

    // Left dodges that outnumber right dodges and clear calls by the threshold arm the random
    // order, which breaks up endless circling to the left.
    if (rotatedLeftCount >= rotatedLeftThreshold) {
        randomCastOrderEnabled_Local = true;
        rotatedLeftCount = 0;
    }

    bool preferRight = true;
    if (randomCastOrderEnabled && randomCastOrderEnabled_Local) {
        // Counts calls with a blocked front while the random order is on, not all frames. The call
        // that reaches the target still uses its own draw; the normal order returns with the next
        // one.
        ++framesInRandomCastOrder;
        preferRight = vx::Random::Value() > 0.75f;
        if (framesInRandomCastOrder >= targetFramesInRandomCastOrder) {
            randomCastOrderEnabled_Local = false;
            rotatedLeftCount = 0;
            framesInRandomCastOrder = 0;
        }
    }

    // Asked only now because a clear front has already returned, which saves the second physics
    // query.
    const bool sideBlocked = ProbeBlocked(head.checkCapsuleOriginRight);
    // Only the right-hand probe exists; the preferred side only changes how it is read.
    const bool dodgeRight = preferRight ? !sideBlocked : sideBlocked;
    if (dodgeRight) {
        --rotatedLeftCount;
        Move(GetPointMoveRight());
    } else {
        ++rotatedLeftCount;
        Move(GetPointMoveLeft());
    }
    return true;
}

bool SnakeAIModule::RotateAwayFromWalls()
{
    if (!snakeRefsCore || !snakeRefsCore->snakeHeadModule) {
        vx::Log::Error("no head, will return from return (AI)");
        return false;
    }
    // The walls are the edge of the playfield bounds, the same edge that holds the heads in, so
    // the rays test its shapes directly instead of asking the physics world.
    const PlayfieldBounds* bounds =
        snakeRefsCore->managersRefs ? snakeRefsCore->managersRefs->playfieldBounds : nullptr;
    // The hit is written to slot 0, so the buffer needs at least one entry. A zero wall mask turns
    // the wall dodge off.
    if (wallRaycastHitsResults.empty() || !bounds || wallLayerMask == 0) return false;
    // The first origin in array order that meets the edge within 10 units decides, even if a later
    // one is closer.
    for (vx::Transform* origin : snakeRefsCore->snakeHeadModule->aiWallRaycastOriginArray) {
        if (!origin) continue;
        PlayfieldBounds::EdgeHit edge;
        if (!bounds->Raycast(origin->position(), origin->forward(), 10.0f, edge)) continue;
        vx::RaycastHit& hit = wallRaycastHitsResults[0];
        hit.point = edge.point;
        hit.normal = edge.normal;
        hit.distance = edge.distance;
        // The edge is not a physics collider, so readers of this slot must expect null here.
        hit.collider = nullptr;
        const vx::Vector3 n = hit.normal;
        // The target is a point on the y = 0 plane: a normal of (-1, 0, 0) gives (-50, 0, 0).
        Move({50 * n.x, 0, 50 * n.z});
        return true;
    }
    return false;
}

vx::Collider* SnakeAIModule::GetNearEnergy(float radius)
{
    const vx::Transform* head = Head();
    if (!head || raycastResults.empty()) return nullptr;
    const int found = vx::Physics::OverlapSphereNonAlloc(head->position(), radius, raycastResults.data(),
                                                         int(raycastResults.size()), energyLayerMask);
    // Takes the first orb the query reported, which need not be the nearest; the buffer's size
    // caps how many are looked at.
    return found > 0 ? raycastResults[0] : nullptr;
}

vx::Vector3 SnakeAIModule::GetPointMoveLeft() const
{
    const vx::Transform* head = Head();
    // One unit ahead and one to the left, a target 45 degrees off the heading: a head at the
    // origin facing +z with +x on its right gets (-1, 0, 1). Without a head the result is the zero
    // point.
    return head ? head->position() + head->forward() - head->right() : vx::Vector3{};
}

vx::Vector3 SnakeAIModule::GetPointMoveRight() const
{
    const vx::Transform* head = Head();
    return head ? head->position() + head->forward() + head->right() : vx::Vector3{};
}

vx::Vector3 SnakeAIModule::GetPointMoveForward() const
{
    const vx::Transform* head = Head();
    return head ? head->position() + head->forward() * 100 : vx::Vector3{};
}

bool SnakeAIModule::didReachDestination(const vx::Vector3& point) const
{
    const vx::Transform* head = Head();
    // The limit is a squared distance, so arrival means within about 0.55 units. Without a head it
    // is never reached.
    return head && (head->position() - point).sqrMagnitude() < 0.3f;
}

void SnakeAIModule::MoveForward()
{
    if (snakeRefsCore && snakeRefsCore->snakeModule) snakeRefsCore->snakeModule->MoveForward(false);
}

void SnakeAIModule::Move(const vx::Vector3& point)
{
    if (snakeRefsCore && snakeRefsCore->snakeModule)
        snakeRefsCore->snakeModule->Move(point, false, false, true);
}

// Clears only the memory of the snake dodge; the current state and the rotation speed stay as they
// are.
void SnakeAIModule::ResetAIVars()
{
    randomCastOrderEnabled_Local = false;
    rotatedLeftCount = 0;
    framesInRandomCastOrder = 0;
}

} // namespace vexlo
