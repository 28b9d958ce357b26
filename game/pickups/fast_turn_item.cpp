/*
 * Grants its carrier a faster turn by writing a bonus into the snake's movement module and
 * registering itself in the snake's item slot; cancelling resets both. The collection burst and
 * the off-screen indicator are looked up on demand.
 */
#include "game/pickups/fast_turn_item.h"

#include "game/core/managers_refs.h"
#include "game/pickups/item_collection_burst.h"
#include "game/pickups/snake_items_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void FastTurnItem::ApplyItem(SnakeRefsCore& target)
{
    // Assigned, not added, so picking up a second one does not stack the bonus.
    if (target.snakeModule) target.snakeModule->extraTouchRotation_FastTurnItem = extraTouchRotation;
    if (target.snakeItemsModule) target.snakeItemsModule->fastTurnItem = this;
}

void FastTurnItem::CancelItem(SnakeRefsCore& target)
{
    if (target.snakeModule) target.snakeModule->extraTouchRotation_FastTurnItem = 0;
    // Empties the slot only if it still holds this item, leaving a newer item registered.
    if (target.snakeItemsModule && target.snakeItemsModule->fastTurnItem == this)
        target.snakeItemsModule->fastTurnItem = nullptr;
}

void FastTurnItem::CollectionVFX(SnakeRefsCore&)
{
    PlayItemCollectionBurst(gameObject());
}

OffScreenIndicatorZarnik* FastTurnItem::GetOffscreenIndicatorZarnik()
{
    ManagersRefs* refs = ManagersRefs::instance;
    return refs ? refs->fastTurnOffscreenIndicator : nullptr;
}

} // namespace vexlo
