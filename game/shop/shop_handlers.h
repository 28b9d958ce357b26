#pragma once
// Small components that react to the shop's selection: hand the selected item on, swap in the
// selected item's art, save the catalogue when enabled.

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace vx {
class GameObject;
class Transform;
} // namespace vx

namespace vexlo {

class ShopItems;
class ShopSingleItem;

using UpdateShopSingleItemEvent = vx::Event<ShopSingleItem*>;
using UpdateArtEvent = vx::Event<vx::GameObject*>;

/// Raises OnShopSingleItemUpdated with the selected item when it starts and at every selection
/// change while enabled (a logged warning when nothing is selected).
class BlankShopHandler : public vx::Behaviour
{
public:
    ShopItems* shopItemsAsset = nullptr;
    UpdateShopSingleItemEvent OnShopSingleItemUpdated;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SelectionChanged();
};

/// Replaces `playerArt` by a copy of the selected item's art template under `artParent`, when it
/// starts and at every selection change while enabled; the old art is deactivated.
class PlayerShopHandler : public vx::Behaviour
{
public:
    vx::GameObject* playerArt = nullptr;
    vx::Transform* artParent = nullptr;
    ShopItems* shopItemsAsset = nullptr;
    UpdateArtEvent OnUpdatePlayerArt;
    /// Place the copy at the template's own local position instead of the old art's position.
    bool useTemplateLocalPosition = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateArt();
};

/// Saves the catalogue whenever it becomes enabled.
class SaveShopItemsDataOnEnable : public vx::Behaviour
{
public:
    ShopItems* shopItems = nullptr;

    void OnEnable() override;
};

} // namespace vexlo
