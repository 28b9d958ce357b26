#pragma once
// SpeedItem: the speed power-up: its carrier runs faster while it carries it.

#include "engine/scene/component.h"
#include "game/pickups/i_specific_item.h"

namespace vexlo {

class ItemRefs;

/// Sets the carrier's extraSpeed (5 for the local player, 2.75 for computer snakes) while
/// carried, and 0 when the item ends.
class SpeedItem : public vx::Behaviour, public ISpecificItem
{
public:
    ItemRefs* itemRefs = nullptr;
    float speedIncrease = 5;
    float aiSpeedIncrease = 2.75f;

    void ApplyItem(SnakeRefsCore& targetSnake) override;
    void CancelItem(SnakeRefsCore& targetSnake) override;
    void CollectionVFX(SnakeRefsCore& snake) override;
    OffScreenIndicatorZarnik* GetOffscreenIndicatorZarnik() override;
};

} // namespace vexlo
