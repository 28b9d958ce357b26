#pragma once
// SnakeItemsModule: the power-up items one snake carries, and which body part carries the next.

#include "engine/scene/component.h"

#include <vector>

namespace vexlo {

class ItemModuleV2;
class SnakeBodyPart;
class SnakeRefsCore;
class FastTurnItem;
class MagnetItem;
class SpeedItem;

/// On every snake. Items ride on body parts 2, 4, 6, ... in the order they were picked up.
class SnakeItemsModule : public vx::Behaviour
{
public:
    static constexpr int defaultBodyPartCarrier = 2;

    SnakeRefsCore* snakeRefsCore = nullptr;
    /// The active effect of each kind; null when none.
    SpeedItem* speedItem = nullptr;
    FastTurnItem* fastTurnItem = nullptr;
    MagnetItem* magnetItem = nullptr;
    int itemBodyPartIncrease = 2;
    /// Carried items, oldest pickup first.
    std::vector<ItemModuleV2*> itemsList;
    int nextBodypartIndexV1 = defaultBodyPartCarrier;

    void Awake() override;

    /// Drops every carried item, the last picked up first (the snake died); for the local
    /// player the floating texts go too.
    void DropAllItems();
    void AddItem(ItemModuleV2& item);
    void RemoveItem(ItemModuleV2& item);
    /// The first of parts 2, 4, 6, ... that carries none of this snake's items, searched at
    /// most ten steps (then the part reached, taken or not). A body shorter than three parts
    /// gives its last part; null with no body at all.
    SnakeBodyPart* GetNextBodyPartCarrier();
    bool IsCarrierBodyPartTaken(const SnakeBodyPart* bodyPart) const;
    void IncreaseNextBodyPartIndex();
};

} // namespace vexlo
