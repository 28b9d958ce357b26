/*
 * Plays the level unlock as one coroutine spread over many frames. UnlockNextLevelActions starts
 * Sequence, which freezes the snakes, flies the camera out, opens the way, lays the orbs and flies
 * back, using the waits that Awake computed. The shared step blocks a second start and tells
 * HoldRespawnedSnake whether a returning snake must be held. What the start switches off, namely
 * movement, losing, the HUD and the camera follower, is switched on again after the last wait, so
 * the coroutine has to run to its end.
 */
#include "game/levels/arcade_unlock_level_moduel.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/managers_refs.h"
#include "game/gui/gui_hud_manager.h"
#include "game/levels/arcade_bridge_module.h"
#include "game/levels/arcade_ground_manager.h"
#include "game/levels/arcade_next_level_trigger.h"
#include "game/levels/bridge_lock_module.h"
#include "game/levels/ground_3d_refs.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/presentation/camera_manager_vexlo.h"
#include "game/presentation/vfx_manager.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

const char* ToString(UnlockStep step)
{
    switch (step) {
    case UnlockStep::Idle:
        return "Idle";
    case UnlockStep::LockZoom:
        return "LockZoom";
    case UnlockStep::WallDown:
        return "WallDown";
    case UnlockStep::LayingEnergy:
        return "LayingEnergy";
    case UnlockStep::WaitForEnergy:
        return "WaitForEnergy";
    case UnlockStep::ZoomBack:
        return "ZoomBack";
    case UnlockStep::Done:
        return "Done";
    }
    // Reached only by a value outside the enum, since each named step returns above.
    return "Idle";
}

namespace {

CameraFollowZarnik* Follower(const ManagersRefs& refs)
{
    if (refs.cameraManagerVexlo && refs.cameraManagerVexlo->cameraFollowZarnik)
        return refs.cameraManagerVexlo->cameraFollowZarnik;
    return CameraFollowZarnik::instance;
}

// The follower's own camera comes first, so the transform being flown is the one the follower
// moves. The result may be null, and Sequence then skips the camera work.
vx::Transform* CameraTransform(const ManagersRefs& refs, const CameraFollowZarnik* follow)
{
    if (follow && follow->cameraTransform) return follow->cameraTransform;
    return refs.mainCameraTransform;
}

vx::Transform* PlayerHead(const ManagersRefs& refs)
{
    SnakeRefsCore* player = refs.localPlayer;
    return player && player->snakeModule ? player->snakeModule->GetHead() : nullptr;
}

} // namespace

// The waits are copied here while the tweens read the durations when they start. A duration
// changed after waking alters the flight but not the wait, and the two drift apart. With the
// default 0.65 s the return wait is 0.686 s.
void ArcadeUnlockLevelModuel::Awake()
{
    lockZoomWait = lockZoomDuration;
    beforeWallWait = durationBeforeWallGoDown;
    wallMovementWait = wallMovementDuration;
    energyWait = waitForEnergyDuration;
    // A frame or two past the flight, so the tween has certainly ended before the camera is set.
    zoomInWait = zoomOutDuration + 0.036f;
}

void ArcadeUnlockLevelModuel::UnlockNextLevelActions()
{
    // Done counts as not running, so a later level can start the sequence again. The managersRefs
    // test here is what lets Sequence and its helpers use the pointer unchecked.
    if (IsRunning() || !managersRefs) return;
    StartCoroutine(Sequence());
}

vx::Vector3 ArcadeUnlockLevelModuel::EnergyPosition(const vx::Vector3& pointPosition, int row) const
{
    // Row 0 stays on its point. With the defaults, row 3 moves by -3 in z and by 1.5 * Sin(60) in
    // x, so the swing never exceeds sinScaler to either side.
    vx::Vector3 p = pointPosition + offsetBetweenRows * float(row);
    p.x += sinScaler * vx::Mathf::Sin(sinAngleScaler * float(row));
    return p;
}

void ArcadeUnlockLevelModuel::FreezeSnakes(bool freeze)
{
    for (SnakeRefsCore* snake : managersRefs->snakesList) {
        if (!snake || !snake->snakeController) continue;
        if (freeze) {
            snake->snakeController->PauseSnakeMovementOnly();
            continue;
        }
        // A snake still waiting for its respawn stays paused; its respawn starts it again.
        SnakeDestroyerModule* destroyer = snake->SnakeDestroyerModule;
        if (destroyer && destroyer->isDestroyed) {
            if (snake->snakeModule) snake->snakeModule->SetEnabled(true);
            continue;
        }
        snake->snakeController->UnPauseSnakeMovementOnly();
    }
}

void ArcadeUnlockLevelModuel::HoldRespawnedSnake(SnakeRefsCore& snake)
{
    if (!IsRunning()) return;
    // FreezeSnakes and SetLosing ran once at the start, so a snake that returns later needs both
    // settings repeated here. The calls at the end of the sequence lift them for the snakes in the
    // roster.
    if (snake.snakeController) snake.snakeController->PauseSnakeMovementOnly();
    if (snake.SnakeDestroyerModule) snake.SnakeDestroyerModule->losingEnabled = false;
}

void ArcadeUnlockLevelModuel::SetLosing(bool on)
{
    // The player is set separately, so it is covered even when the roster does not hold it;
    // setting it twice changes nothing.
    if (SnakeRefsCore* player = managersRefs->localPlayer)
        if (player->SnakeDestroyerModule) player->SnakeDestroyerModule->losingEnabled = on;
    for (SnakeRefsCore* snake : managersRefs->snakesList)
        if (snake && snake->SnakeDestroyerModule) snake->SnakeDestroyerModule->losingEnabled = on;
}

void ArcadeUnlockLevelModuel::PlaceSnakes()
{
    const std::vector<SnakeRefsCore*>& roster = managersRefs->snakesList;
    for (size_t i = 0; i < roster.size(); ++i) {
        SnakeRefsCore* snake = roster[i];
        if (!snake || !snake->snakeModule || !snake->snakeModule->GetHead()) continue;
        if (snake->IsLocalPlayer()) {
            // The move comes before the turn, so the head faces the look point from its new place.
            if (playerMoveToPoint) snake->snakeModule->MoveSnakeToImmediate(playerMoveToPoint->position());
            if (playerPointToLookAt) snake->snakeModule->LookAtImmediatly(playerPointToLookAt->position());
        } else if (!enemyRespawnPoints.empty()) {
            // The index is the roster slot, not a count of enemies, and it wraps around. With
            // three points and the player in slot 0, the enemies in slots 1 to 4 get points 1, 2,
            // 0 and 1.
            vx::Transform* point = enemyRespawnPoints[i % enemyRespawnPoints.size()];
            if (point) snake->snakeModule->MoveSnakeToImmediate(point->position());
        }
    }
}

// Each step tests its own collaborators, so a missing one skips that part and the closing steps
// still run. The camera and follower pointers are kept across the waits and must stay valid until
// the end.
vx::Routine ArcadeUnlockLevelModuel::Sequence()
{
    ManagersRefs& refs = *managersRefs;
    step = UnlockStep::LockZoom;

    // 1-2. Freeze, hide the HUD, take the camera off the player and remember where it was.
    FreezeSnakes(true);
    if (refs.guiHudManager) refs.guiHudManager->HideHudGUI();
    CameraFollowZarnik* follow = Follower(refs);
    vx::Transform* camera = CameraTransform(refs, follow);
    if (follow) {
        // The follower is stopped before its offset is read, so the remembered value is the one to
        // return to.
        follow->SetEnabled(false);
        follow->DisableOffsetUpdates();
        originalOffset = follow->offset;
    }
    if (camera) originalRotation = camera->localEulerAngles();

    // 3. The next arena shows with a shake of its scale.
    if (ArcadeGroundManager* grounds = refs.arcadeGroundManager) {
        grounds->ActivateNextGround();
        if (Ground3DRefs* next = grounds->GetNextGround3DRefs())
            if (vx::Transform* ground = next->groundTransform) VFXManager::ShakeScaleGround_Vexlo(*ground);
    }

    // 4-6. Nobody can die while the camera is away; fly to the lock and look at it a moment.
    SetLosing(false);
    if (camera) {
        vx::Tweens::LocalMove(*camera, lockZoomPos, lockZoomDuration).SetEase(lockZoomEase);
        vx::Tweens::LocalRotate(*camera, lockZoomEulerAngles, lockZoomDuration).SetEase(lockZoomEase);
    }
    // The tweens run by themselves and the coroutine merely waits alongside them. With the
    // defaults the wall starts to sink after 1.3 + 0.25 = 1.55 s.
    co_await vx::WaitForSeconds(lockZoomWait);
    co_await vx::WaitForSeconds(beforeWallWait);

    // 7-8. The wall sinks; the snakes are put at their places meanwhile, out of the camera's view.
    step = UnlockStep::WallDown;
    if (BridgeLockModule* lock = refs.bridgeLockModule)
        if (lock->lockArtParent)
            vx::Tweens::LocalMoveY(*lock->lockArtParent, wallLocalYPosDown, wallMovementDuration);
    PlaceSnakes();
    co_await vx::WaitForSeconds(wallMovementWait);

    // 9. Rows of orbs swinging sideways lead over the bridge, a couple spawned per frame.
    step = UnlockStep::LayingEnergy;
    EnergySpawnManager* spawner =
        refs.EnergySpawnManager ? refs.EnergySpawnManager : EnergySpawnManager::instance;
    // At least 1, because a zero would divide by zero in the remainder below.
    const int perFrame = energySpawnPerFrame > 0 ? energySpawnPerFrame : 1;
    for (int row = 0; row < energyRows; ++row) {
        for (size_t i = 0; i < energyPoints.size(); ++i) {
            if (spawner && energyPoints[i])
                spawner->SpawnEnergyRandomShape(EnergyPosition(energyPoints[i]->position(), row), false);
            // Yields after points 0, 2, 4 and so on when perFrame is 2. The count restarts with
            // each row, so a single point per row lays one orb per frame, and 50 rows take 50
            // frames.
            if (int(i) % perFrame == 0) co_await vx::NextFrame();
        }
    }
    step = UnlockStep::WaitForEnergy;
    co_await vx::WaitForSeconds(energyWait);

    // 11-13. Back to the player, then exactly where the follower would have the camera.
    step = UnlockStep::ZoomBack;
    // Looked up after PlaceSnakes, so the camera returns to where the player stands now. Without a
    // head the world origin is used.
    vx::Transform* head = PlayerHead(refs);
    const vx::Vector3 back = (head ? head->position() : vx::Vector3()) + originalOffset;
    if (camera) {
        vx::Tweens::LocalMove(*camera, back, zoomOutDuration);
        vx::Tweens::LocalRotate(*camera, originalRotation, zoomOutDuration);
    }
    co_await vx::WaitForSeconds(zoomInWait);
    if (camera) {
        // The tweens are rewound and removed before the final position and rotation are set; a
        // rewind afterwards would throw the camera back.
        vx::Tweens::Rewind(camera);
        vx::Tweens::Kill(camera);
        head = PlayerHead(refs);
        camera->SetPosition((head ? head->position() : vx::Vector3()) + originalOffset);
        camera->SetEulerAngles(originalRotation);
    }
    if (follow) {
        // The offset is restored before the follower is enabled, so it resumes with the remembered
        // value.
        follow->offset = originalOffset;
        follow->SetEnabled(true);
        follow->EnableOffsetUpdates();
    }

    // 15-16. The bridge opens with the level end armed; play goes on.
    if (refs.arcadeBridgeModule) refs.arcadeBridgeModule->OpenBridgeActions();
    if (ArcadeNextLevelTrigger* trigger = refs.arcadeNextLevelTrigger) {
        // The flag goes first and the volumes second, the same order as in ActivateAndReset.
        trigger->isUsed = false;
        trigger->ActivateTriggers(true);
    }
    FreezeSnakes(false);
    SetLosing(true);
    if (refs.guiHudManager) refs.guiHudManager->ShowHudGUI();
    // There is no wait between freeing the snakes and this line, so no frame passes in which a
    // respawned snake would be held with nothing left to free it.
    step = UnlockStep::Done;
    ++completed;
}

} // namespace vexlo
