#pragma once
// MagnetItem: the magnet power-up: its carrier eats orbs from farther away while it carries it.

#include "engine/scene/component.h"
#include "game/pickups/i_specific_item.h"

namespace vx {
class SphereCollider;
}

namespace vexlo {

class ItemRefs;

/// Multiplies the radius of the carrier's orb-eating trigger by energyRadiusMultiplier while
/// carried and divides it back when the item ends, so two magnets stack and unwind exactly.
/// The cancel divides the trigger that was enlarged, even if the snake's head was rebuilt since.
class MagnetItem : public vx::Behaviour, public ISpecificItem
{
public:
    ItemRefs* itemRefs = nullptr;
    float energyRadiusMultiplier = 2;

    void ApplyItem(SnakeRefsCore& targetSnake) override;
    void CancelItem(SnakeRefsCore& targetSnake) override;
    void CollectionVFX(SnakeRefsCore& snake) override;
    OffScreenIndicatorZarnik* GetOffscreenIndicatorZarnik() override;

private:
    vx::SphereCollider* enlargedTrigger = nullptr;
};

} // namespace vexlo
