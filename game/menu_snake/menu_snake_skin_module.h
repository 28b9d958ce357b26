#pragma once
// MenuSnakeSkinModule: dresses the menu snake — the selected skin, or the one being browsed —
// and hangs its parts on the prepared anchors the animator moves.

#include "engine/event/event.h"
#include "engine/scene/component.h"

#include <vector>

namespace vx {
class Transform;
}

namespace vexlo {

class MenuSnakeManager;
class SnakeRefsCore;
class SnakeSkinSO;
class ShopSingleItem;

/// While enabled it follows the catalogue's browsing cursor; disabled, it gives the snake its
/// skin's own materials back.
class MenuSnakeSkinModule : public vx::Behaviour
{
public:
    MenuSnakeManager* menuSnakeManager = nullptr;
    SnakeRefsCore* snakeRefsCore = nullptr;
    bool autoDisableEditingSnake = true;
    vx::Transform* snakePartsParent = nullptr;
    vx::Transform* headTransform = nullptr;
    vx::Transform* pointToLookAt = nullptr;
    /// The anchors, head first; a first child is an editing placeholder.
    std::vector<vx::Transform*> bodyPartsList;
    const SnakeSkinSO* testSkin = nullptr;

    /// Switches off the anchors' editing placeholders (with autoDisableEditingSnake).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ApplySelectedShopSkin();
    void ApplyTemporarySelectedSkin();
    /// Wears `skin` (the snake rebuilt on its anchors); black when `shopItem` is locked and the
    /// silhouette system is on.
    void ApplySkin(const SnakeSkinSO* skin, const ShopSingleItem* shopItem);

private:
    void OnTemporarySelectedItemChanged();
    vx::ListenerId browseListener{};
};

} // namespace vexlo
