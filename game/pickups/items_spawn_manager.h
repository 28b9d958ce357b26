#pragma once
// ItemsSpawnManager: starts the item spawners when the items cohort's set-up asks for items.

#include "engine/scene/component.h"

#include <vector>

namespace vexlo {

class ItemSpawner;
class ManagersRefs;

class ItemsSpawnManager : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    std::vector<ItemSpawner*> itemSpawnersList;

    /// Schedules a first item on every spawner below its target count, in list order. Nothing
    /// else draws an item's random numbers, so a game without items plays as it always did.
    void StartMine();
};

/// Clears the items' static slots (for a fresh scene in tests).
void ResetItemsStatics();

} // namespace vexlo
