#pragma once
// ItemRefs: one power-up item's looks and references: its type, arrow, burst and pickup text
// colours, its transforms and the spawner that placed it.

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <string>

namespace vx {
class Transform;
}

namespace vexlo {

class ItemModuleV2;
class ItemSpawner;

/// The item kinds. Only the dump and tests read the type; the behaviour is the specific item's.
enum class ItemType { SpeedItem = 0, FastTurnItem = 1, MagnetItem = 2 };

/// "SpeedItem", "FastTurnItem", "MagnetItem".
const char* ToString(ItemType type);

/// On the item's root object, next to its ItemModuleV2.
class ItemRefs : public vx::Behaviour
{
public:
    /// The ItemRefs activated last: the spawner reads it right after taking an item from the pool.
    static inline ItemRefs* lastEnabled = nullptr;

    ItemType type = ItemType::SpeedItem;
    /// The arrow's colour while the item lies on the ground.
    vx::Color offscreenArrowColor{1, 1, 1, 1};
    vx::Color particlesColor{1, 0.92156863f, 0.015686275f, 1};
    vx::Color scoreUpColor{1, 0.92156863f, 0.015686275f, 1};
    std::string scoreUpMessage = "Speed Up !";
    /// Kept for designers; no code shows it.
    std::string itemCompleteMessage = "Speed Up Done";
    vx::Transform* transformMine = nullptr;
    vx::Transform* artPositionTransform = nullptr;
    vx::Transform* artScaleTransform = nullptr;
    ItemModuleV2* itemModule = nullptr;
    ItemSpawner* itemSpawner = nullptr;

    void OnEnable() override { lastEnabled = this; }
    void OnDestroy() override
    {
        if (lastEnabled == this) lastEnabled = nullptr;
    }
};

} // namespace vexlo
