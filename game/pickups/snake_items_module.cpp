/*
 * Keeps the list of items a snake carries and picks the body part for the next one.
 * GetNextBodyPartCarrier restarts its search at the default part each time and uses
 * IncreaseNextBodyPartIndex to step past parts that carried items occupy. Items enter and leave
 * through AddItem and RemoveItem, and DropAllItems empties the list.
 */
#include "game/pickups/snake_items_module.h"

#include "game/core/managers_refs.h"
#include "game/pickups/item_module_v2.h"
#include "game/score/score_up_manager_vexlo.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

#include <algorithm>

namespace vexlo {

void SnakeItemsModule::Awake()
{
    if (!snakeRefsCore) snakeRefsCore = GetComponent<SnakeRefsCore>();
    if (snakeRefsCore && !snakeRefsCore->snakeItemsModule) snakeRefsCore->snakeItemsModule = this;
    // Room for four items up front; this avoids early reallocations and is not a limit.
    itemsList.reserve(4);
}

void SnakeItemsModule::DropAllItems()
{
    // Last picked up first; each drop removes its item from the list.
    while (!itemsList.empty()) {
        ItemModuleV2* item = itemsList.back();
        item->DropItem();
        // An item without an owner would not leave the list by itself.
        if (!itemsList.empty() && itemsList.back() == item) itemsList.pop_back();
    }
    if (snakeRefsCore && snakeRefsCore->IsLocalPlayer()) {
        ManagersRefs* refs = snakeRefsCore->managersRefs;
        if (refs && refs->scoreUpManagerVexlo) refs->scoreUpManagerVexlo->HideActiveScoreUps();
        nextBodypartIndexV1 = defaultBodyPartCarrier;
    }
}

void SnakeItemsModule::AddItem(ItemModuleV2& item)
{
    // A second add of the same item is ignored, so the single erase in RemoveItem is enough to
    // take it out.
    if (std::find(itemsList.begin(), itemsList.end(), &item) == itemsList.end()) itemsList.push_back(&item);
}

void SnakeItemsModule::RemoveItem(ItemModuleV2& item)
{
    auto it = std::find(itemsList.begin(), itemsList.end(), &item);
    if (it == itemsList.end()) return;
    itemsList.erase(it);
    // Steps back one slot but not below the first: 6 becomes 4, while 2 stays 2.
    nextBodypartIndexV1 = std::max(defaultBodyPartCarrier, nextBodypartIndexV1 - itemBodyPartIncrease);
}

bool SnakeItemsModule::IsCarrierBodyPartTaken(const SnakeBodyPart* bodyPart) const
{
    for (const ItemModuleV2* item : itemsList)
        if (item->carrierBodyPart == bodyPart) return true;
    return false;
}

void SnakeItemsModule::IncreaseNextBodyPartIndex()
{
    nextBodypartIndexV1 += itemBodyPartIncrease;
    const int count = snakeRefsCore && snakeRefsCore->snakeModule
                          ? int(snakeRefsCore->snakeModule->snakeBodyParts.size())
                          : 0;
    // With 7 parts the index runs 2, 4, 6, and then 8 wraps to 2. Without a snake module the count
    // is 0, so it falls back to 2 at once.
    if (nextBodypartIndexV1 >= count) nextBodypartIndexV1 = defaultBodyPartCarrier;
}

SnakeBodyPart* SnakeItemsModule::GetNextBodyPartCarrier()
{
    const SnakeModule* module = snakeRefsCore ? snakeRefsCore->snakeModule : nullptr;
    if (!module || module->snakeBodyParts.empty()) return nullptr;
    const std::vector<SnakeBodyPart*>& parts = module->snakeBodyParts;
    // A body too short for part 2 still carries the item, on its last part.
    if (int(parts.size()) <= defaultBodyPartCarrier) return parts.back();
    nextBodypartIndexV1 = defaultBodyPartCarrier;
    SnakeBodyPart* part = parts[size_t(nextBodypartIndexV1)];
    // The length check above and the wrap in IncreaseNextBodyPartIndex keep the index inside the
    // list. With 7 parts and items on 2 and 4, this returns part 6. If 6 is taken too, the cap of
    // ten ends the cycling, on part 4.
    for (int advances = 0; advances < 10 && IsCarrierBodyPartTaken(part); ++advances) {
        IncreaseNextBodyPartIndex();
        part = parts[size_t(nextBodypartIndexV1)];
    }
    return part;
}

} // namespace vexlo
