#pragma once
// ISpecificItem: what an item's effect component offers the generic item: its type's off-screen
// arrow and its pickup burst.

namespace vexlo {

class OffScreenIndicatorZarnik;
class SnakeRefsCore;

/// Implemented by SpeedItem, FastTurnItem and MagnetItem. Their ApplyItem and CancelItem are
/// bound to the generic item's apply and cancel events by the scene.
class ISpecificItem
{
public:
    virtual ~ISpecificItem() = default;
    /// The arrow that points at items of this type; null when the scene has none.
    virtual OffScreenIndicatorZarnik* GetOffscreenIndicatorZarnik() = 0;
    /// The pickup particles, played when the local player takes the item.
    virtual void CollectionVFX(SnakeRefsCore& snake) = 0;
    virtual void ApplyItem(SnakeRefsCore& targetSnake) = 0;
    virtual void CancelItem(SnakeRefsCore& targetSnake) = 0;
};

} // namespace vexlo
