/*
 * Applying the item writes a speed bonus into the carrier's SnakeModule and claims the snake's
 * speed slot; cancelling zeroes the bonus and frees the slot.
 */
#include "game/pickups/speed_item.h"

#include "game/core/managers_refs.h"
#include "game/pickups/item_collection_burst.h"
#include "game/pickups/snake_items_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void SpeedItem::ApplyItem(SnakeRefsCore& target)
{
    // Assigned, not added, so a second speed item leaves the local player's bonus at 5 rather than
    // 10.
    if (target.snakeModule)
        target.snakeModule->extraSpeed = target.IsLocalPlayer() ? speedIncrease : aiSpeedIncrease;
    if (target.snakeItemsModule) target.snakeItemsModule->speedItem = this;
}

void SpeedItem::CancelItem(SnakeRefsCore& target)
{
    if (target.snakeModule) target.snakeModule->extraSpeed = 0;
    // The slot is cleared only if it still names this item, not one applied later.
    if (target.snakeItemsModule && target.snakeItemsModule->speedItem == this)
        target.snakeItemsModule->speedItem = nullptr;
}

void SpeedItem::CollectionVFX(SnakeRefsCore&)
{
    PlayItemCollectionBurst(gameObject());
}

OffScreenIndicatorZarnik* SpeedItem::GetOffscreenIndicatorZarnik()
{
    ManagersRefs* refs = ManagersRefs::instance;
    return refs ? refs->speedOffscreenIndicator : nullptr;
}

} // namespace vexlo
