/*
 * Applying the magnet scales the carrier's eating trigger and remembers which one it scaled;
 * cancelling undoes that and frees the snake's magnet slot.
 */
#include "game/pickups/magnet_item.h"

#include "engine/physics/collider.h"
#include "game/core/managers_refs.h"
#include "game/pickups/item_collection_burst.h"
#include "game/pickups/snake_items_module.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void MagnetItem::ApplyItem(SnakeRefsCore& target)
{
    vx::SphereCollider* trigger =
        target.snakeHeadModule ? target.snakeHeadModule->energyEatingTrigger : nullptr;
    // The positive test also protects the division in CancelItem. With multiplier 2 a radius of 1
    // becomes 2, and a second magnet makes it 4.
    if (trigger && energyRadiusMultiplier > 0) {
        trigger->SetRadius(trigger->radius() * energyRadiusMultiplier);
        enlargedTrigger = trigger;
    }
    if (target.snakeItemsModule) target.snakeItemsModule->magnetItem = this;
}

void MagnetItem::CancelItem(SnakeRefsCore& target)
{
    if (enlargedTrigger) enlargedTrigger->SetRadius(enlargedTrigger->radius() / energyRadiusMultiplier);
    enlargedTrigger = nullptr;
    // A magnet applied later may hold the slot by now, and its entry must survive this cancel.
    if (target.snakeItemsModule && target.snakeItemsModule->magnetItem == this)
        target.snakeItemsModule->magnetItem = nullptr;
}

void MagnetItem::CollectionVFX(SnakeRefsCore&)
{
    PlayItemCollectionBurst(gameObject());
}

OffScreenIndicatorZarnik* MagnetItem::GetOffscreenIndicatorZarnik()
{
    ManagersRefs* refs = ManagersRefs::instance;
    return refs ? refs->magnetOffscreenIndicator : nullptr;
}

} // namespace vexlo
