/*
 * Moves a power-up item between lying on the ground, riding on a snake and going back to the pool.
 * ApplyItem starts the ride and the timer, LateUpdate keeps the item on its body part, and the
 * ride ends through ItemTimerCompleteActions or DropItem, which both go through CancelItem. The
 * owner pointer is the state they share: it blocks a second pickup and tells whether there is a
 * ride to end. The position is worked out from carriedOffset every frame, so the pickup glide
 * tweens that offset and not the transform.
 */
#include "game/pickups/item_module_v2.h"

#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/managers_refs.h"
#include "game/pickups/fast_turn_item.h"
#include "game/pickups/i_specific_item.h"
#include "game/pickups/item_refs.h"
#include "game/pickups/item_spawner.h"
#include "game/pickups/magnet_item.h"
#include "game/pickups/snake_items_module.h"
#include "game/pickups/speed_item.h"
#include "game/presentation/emit_particles_zarnik.h"
#include "game/presentation/vfx_particles_manager.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/score/score_up_manager_vexlo.h"
#include "game/services/vibration_manager_vexlo.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

namespace {
const vx::Color kWhite{1, 1, 1, 1};
} // namespace

const char* ToString(ItemType type)
{
    switch (type) {
    case ItemType::SpeedItem:
        return "SpeedItem";
    case ItemType::FastTurnItem:
        return "FastTurnItem";
    case ItemType::MagnetItem:
        return "MagnetItem";
    }
    // Reached only by a value outside the enumerators, which is then reported as a speed item.
    return "SpeedItem";
}

void ItemModuleV2::Awake()
{
    if (!itemRefs) itemRefs = GetComponent<ItemRefs>();
    if (!gameObjectMine) gameObjectMine = &gameObject();
    if (!colliderMine) colliderMine = GetComponent<vx::Collider>();
    // The lookups stop at the first effect component found, so an item is expected to carry just
    // one of the three.
    if (!specificItem) specificItem = GetComponent<SpeedItem>();
    if (!specificItem) specificItem = GetComponent<FastTurnItem>();
    if (!specificItem) specificItem = GetComponent<MagnetItem>();
    if (itemRefs && !itemRefs->itemModule) itemRefs->itemModule = this;
    if (awakeDisableGUI) HideTimerGUI();
}

void ItemModuleV2::OnEnable()
{
    isSpawned = true;
}

void ItemModuleV2::OnDisable()
{
    isSpawned = false;
}

void ItemModuleV2::FetchIndicator()
{
    // The arrow is kept once found; while it is null, each later call asks again.
    if (!offscreenIndicatorZarnik && specificItem)
        offscreenIndicatorZarnik = specificItem->GetOffscreenIndicatorZarnik();
}

void ItemModuleV2::ItemSpawnedActions()
{
    FetchIndicator();
    if (!offscreenIndicatorZarnik) return;
    offscreenIndicatorZarnik->SetTarget(&transform(), itemRefs ? itemRefs->offscreenArrowColor : kWhite,
                                        kWhite);
    offscreenIndicatorZarnik->ShowIfHidden();
}

void ItemModuleV2::ApplyItem(SnakeRefsCore& target)
{
    // A second head reaching the item in the same physics step finds it taken.
    if (owner) return;
    SnakeItemsModule* items = target.snakeItemsModule;
    SnakeBodyPart* carrier = items ? items->GetNextBodyPartCarrier() : nullptr;
    // Tested before anything changes, so a refused pickup leaves the item on the ground with its
    // trigger still on.
    if (!carrier) return; // nothing to ride on

    // Listeners run before the owner is set, so IsCarried is still false for them.
    OnApplyItem.Raise(target);
    if (colliderMine) colliderMine->SetEnabled(false);
    carrierBodyPart = carrier;

    // The item keeps its world position for the moment of pickup and glides onto the part.
    const vx::Transform& part = carrier->transform();
    const vx::Vector3 partScale = part.lossyScale();
    // The inverse of FollowCarrier: undo the part's rotation, then its scale. With an unrotated
    // part at x = 10 of scale 2 and the item at x = 14, the difference 4 becomes an offset of 2,
    // and FollowCarrier gives 10 + 2 * 2 = 14 again.
    carriedOffset = vx::Quaternion::Inverse(part.rotation()) * (transform().position() - part.position());
    // An axis scaled to almost zero keeps its value, which avoids a division by zero.
    const auto unscale = [](float v, float by) { return by > 1e-6f || by < -1e-6f ? v / by : v; };
    carriedOffset = vx::Vector3(unscale(carriedOffset.x, partScale.x), unscale(carriedOffset.y, partScale.y),
                                unscale(carriedOffset.z, partScale.z));
    vx::Tweens::Rewind(this);
    vx::Tweens::Kill(this);
    // The tween changes only the offset; FollowCarrier turns it into a position. Its target is
    // this object, so that DropItem and ItemTimerCompleteActions can kill it.
    vx::Tweens::VectorTo(carriedOffset, carriedLocalPosition, itemTweenDuration, [this](vx::Vector3 v) {
        carriedOffset = v;
    }).SetTarget(this);
    FollowCarrier();
    // On the ground the art may sit above the item's root, as DropItem places it; during the ride
    // carriedLocalPosition supplies the height instead.
    if (itemRefs && itemRefs->artPositionTransform)
        itemRefs->artPositionTransform->SetLocalPosition(vx::Vector3::zero());
    if (itemRefs && itemRefs->artScaleTransform) {
        vx::Tweens::Rewind(itemRefs->artScaleTransform);
        vx::Tweens::Kill(itemRefs->artScaleTransform);
        vx::Tweens::Scale(*itemRefs->artScaleTransform, carriedArtScale, itemTweenDuration);
    }

    items->AddItem(*this);
    // From here on a further ApplyItem returns at its first test.
    owner = &target;
    ++pickupCount;

    // An AI carrier's item stays marked by the arrow, now in that snake's colour; the local player
    // gets the message, the vibration and the burst instead.
    if (target.IsAI()) {
        FetchIndicator();
        if (offscreenIndicatorZarnik) {
            offscreenIndicatorZarnik->SetTarget(
                &transform(), target.ioPlayerData ? target.ioPlayerData->playerColor : kWhite, kWhite);
            offscreenIndicatorZarnik->ShowIfHidden();
        }
    } else if (target.IsLocalPlayer()) {
        ManagersRefs* refs = target.managersRefs;
        if (refs && refs->scoreUpManagerVexlo && itemRefs)
            refs->scoreUpManagerVexlo->ShowItemScoreUp(itemRefs->scoreUpMessage, itemRefs->scoreUpColor,
                                                       scoreUpMovementDuration, scoreUpStillDuration);
        if (refs && refs->vibrationManagerVexlo) refs->vibrationManagerVexlo->ItemVibrate();
        if (specificItem) specificItem->CollectionVFX(target);
    }

    // A handle left from an earlier ride must not expire this one.
    vx::Timer::Cancel(timer);
    timer = vx::Timer::Register(
        duration, [this] { ItemTimerCompleteActions(); }, [this](float elapsed) { TimerUpdate(elapsed); },
        false, false, this);
    timerFillAmount = 1;
    ShowTimerGUI();

    // The head's collect-energy burst, in the item's colour.
    VFXParticlesManager* particles = VFXParticlesManager::instance;
    if (particles && particles->Vexlo_CollectEnergy && target.snakeHeadModule &&
        target.snakeHeadModule->dustParticlesPoint && itemRefs) {
        particles->Vexlo_CollectEnergy->Emit(target.snakeHeadModule->dustParticlesPoint->position(),
                                             itemRefs->particlesColor);
    } else if (target.snakeHeadModule && target.snakeHeadModule->dustParticlesPoint && itemRefs) {
        if (auto* burst =
                target.snakeHeadModule->dustParticlesPoint->GetComponentInChildren<vx::ParticleEmitter>(
                    true)) {
            burst->startColor = itemRefs->particlesColor;
            burst->Emit(10);
        }
    }
}

// Ends the effect and the timer but leaves the trigger off and carrierBodyPart set; both callers
// here, expiry and drop, restore those themselves.
void ItemModuleV2::CancelItem(SnakeRefsCore& target)
{
    OnCancelItem.Raise(target);
    // Must come before the owner is cleared, since the list is reached through it.
    if (owner && owner->snakeItemsModule) owner->snakeItemsModule->RemoveItem(*this);
    if (itemRefs && itemRefs->artScaleTransform)
        itemRefs->artScaleTransform->SetLocalScale(cancelledArtScale);
    owner = nullptr;
    HideTimerGUI();
    vx::Timer::Cancel(timer);
    timer = {};
}

void ItemModuleV2::ItemTimerCompleteActions()
{
    // Cancelled before recycling, so the effect ends and the snake's item list lets go of the item
    // before it returns to the pool.
    if (owner) CancelItem(*owner);
    carrierBodyPart = nullptr;
    vx::Tweens::Kill(this);
    ++expiryCount;
    if (gameObjectMine) vx::Pool::Recycle(*gameObjectMine);
    if (offscreenIndicatorZarnik) offscreenIndicatorZarnik->HideIfShow();
    if (itemRefs && itemRefs->itemSpawner) itemRefs->itemSpawner->ReduceSpawnCount();
    // ApplyItem turned the trigger off, and the next life needs it on to be picked up.
    if (colliderMine) colliderMine->SetEnabled(true);
}

void ItemModuleV2::DropItem()
{
    if (!owner) return;
    // Without a carrier part the item falls from its own place. A part at (4, 1, 7) puts the item
    // at (4, 0, 7) and, with the default artGroundY, its art at (4, 2, 7).
    vx::Vector3 ground = carrierBodyPart ? carrierBodyPart->transform().position() : transform().position();
    ground.y = 0;
    vx::Tweens::Kill(this);
    // FollowCarrier copied the part's scale onto the item, so it is set back to its normal size.
    transform().SetLocalScale(vx::Vector3(1, 1, 1));
    transform().SetPosition(ground);
    if (itemRefs && itemRefs->artPositionTransform)
        itemRefs->artPositionTransform->SetPosition(vx::Vector3(ground.x, artGroundY, ground.z));
    FetchIndicator();
    // An AI carrier had tinted the arrow, so the item's own colour is restored.
    if (offscreenIndicatorZarnik)
        offscreenIndicatorZarnik->SetTarget(&transform(), itemRefs ? itemRefs->offscreenArrowColor : kWhite,
                                            kWhite);
    CancelItem(*owner);
    carrierBodyPart = nullptr;
    ++dropCount;
    // Turned on last, when the owner is already null and ApplyItem can accept the next head.
    if (colliderMine) colliderMine->SetEnabled(true);
}

void ItemModuleV2::TimerUpdate(float secondsElapsed)
{
    // With a duration of 30, 12 seconds elapsed give 1 - 0.4 = 0.6. A duration of zero or less
    // counts as run out and avoids the division.
    timerFillAmount = duration > 0 ? 1 - secondsElapsed / duration : 0;
    // A last step past the end, say 31 of 30 seconds, would otherwise turn the bar's scale
    // negative.
    if (timerFillAmount < 0) timerFillAmount = 0;
    if (timerImage) {
        vx::Vector3 s = timerImage->localScale();
        s.x = timerFillAmount;
        timerImage->SetLocalScale(s);
    }
}

void ItemModuleV2::ShowTimerGUI()
{
    if (timerCanvas) timerCanvas->SetActive(true);
    TimerUpdate(0);
}

void ItemModuleV2::HideTimerGUI()
{
    if (timerCanvas) timerCanvas->SetActive(false);
}

float ItemModuleV2::TimeLeft() const
{
    return owner ? vx::Timer::GetTimeRemaining(timer) : 0.0f;
}

void ItemModuleV2::FollowCarrier()
{
    if (!carrierBodyPart) return;
    // As if it were the part's child: the offset and the item grow with the part.
    const vx::Transform& part = carrierBodyPart->transform();
    const vx::Quaternion r = part.rotation();
    const vx::Vector3 scale = part.lossyScale();
    // The offset is scaled before it is rotated, because the scale belongs to the part's own axes;
    // ApplyItem undoes the two in reverse order.
    transform().SetPositionAndRotation(part.position() + r * vx::Vector3::Scale(carriedOffset, scale), r);
    transform().SetLocalScale(scale);
}

void ItemModuleV2::LateUpdate()
{
    if (owner && carrierBodyPart) {
        // A part taken off the body (recycled, perhaps reused by another snake) carries nothing:
        // the item moves to another part.
        if (!carrierBodyPart->gameObject().activeInHierarchy() || carrierBodyPart->snakeRefsCore != owner) {
            carrierBodyPart = nullptr;
            // The new part takes over the current offset, so the item jumps there without a glide.
            // If none is offered, the item stays where it is while its timer runs on.
            if (owner->snakeItemsModule) carrierBodyPart = owner->snakeItemsModule->GetNextBodyPartCarrier();
        }
        FollowCarrier();
    }
    if (canvasTransform && timerCanvas && timerCanvas->activeSelf()) {
        if (const vx::Camera* camera = vx::Camera::main()) {
            // Faces the camera: the display's forward points away from it, as a screen does.
            const vx::Vector3 from = camera->transform().position();
            // Looks at the camera's mirror point: a display at (0, 2, 0) with the camera at (0,
            // 10, -10) looks toward (0, -6, 10).
            canvasTransform->LookAt(canvasTransform->position() + (canvasTransform->position() - from));
        }
    }
}

} // namespace vexlo
