#pragma once
// FastTurnItem: the fast-turn power-up: its carrier turns faster while it carries it.

#include "engine/scene/component.h"
#include "game/pickups/i_specific_item.h"

namespace vexlo {

class ItemRefs;

/// Sets the carrier's extraTouchRotation_FastTurnItem (75 degrees per second) while carried,
/// and 0 when the item ends.
class FastTurnItem : public vx::Behaviour, public ISpecificItem
{
public:
    ItemRefs* itemRefs = nullptr;
    float extraTouchRotation = 75;

    void ApplyItem(SnakeRefsCore& targetSnake) override;
    void CancelItem(SnakeRefsCore& targetSnake) override;
    void CollectionVFX(SnakeRefsCore& snake) override;
    OffScreenIndicatorZarnik* GetOffscreenIndicatorZarnik() override;
};

} // namespace vexlo
