/*
 * Carries the selected skin from the catalogue into the scene. BlankShopHandler passes the item to
 * its listeners and PlayerShopHandler replaces the player's art with the item's, both at Start and
 * at each SelectedItemChanged while enabled. SaveShopItemsDataOnEnable has the catalogue save its
 * data whenever it is enabled.
 */
#include "game/shop/shop_handlers.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "game/shop/shop_items.h"

namespace vexlo {

void BlankShopHandler::Start()
{
    SelectionChanged();
}

void BlankShopHandler::OnEnable()
{
    ShopItems::SelectedItemChanged.Add([this] { SelectionChanged(); }, this);
}

void BlankShopHandler::OnDisable()
{
    ShopItems::SelectedItemChanged.RemoveOwner(this);
}

void BlankShopHandler::SelectionChanged()
{
    ShopSingleItem* selected = shopItemsAsset ? shopItemsAsset->GetSelectedItem() : nullptr;
    if (!selected) {
        vx::Log::Warning("no selected item in shop");
        return;
    }
    OnShopSingleItemUpdated.Raise(selected);
}

void PlayerShopHandler::Start()
{
    UpdateArt();
}

void PlayerShopHandler::OnEnable()
{
    ShopItems::SelectedItemChanged.Add([this] { UpdateArt(); }, this);
}

void PlayerShopHandler::OnDisable()
{
    ShopItems::SelectedItemChanged.RemoveOwner(this);
}

void PlayerShopHandler::UpdateArt()
{
    ShopSingleItem* selected = shopItemsAsset ? shopItemsAsset->GetSelectedItem() : nullptr;
    if (!selected) {
        vx::Log::Warning("no selected item in shop");
        return;
    }
    // An item without a template leaves the current art in place.
    if (!selected->artTemplate) return;
    // Read before the swap: unless useTemplateLocalPosition is set, the new art stands where the
    // old one stood, or at the parent when there is none yet.
    const vx::Vector3 position =
        playerArt ? playerArt->transform().position() : (artParent ? artParent->position() : vx::Vector3());
    vx::GameObject& art = vx::Instantiate(*selected->artTemplate, artParent);
    // The template is built at the origin with its own pose; only the placement is ours.
    const vx::Vector3 templateLocal = art.transform().localPosition();
    if (useTemplateLocalPosition)
        art.transform().SetLocalPosition(templateLocal);
    else
        art.transform().SetPosition(position);
    // Listeners receive the new art while playerArt still points to the old one, which is switched
    // off only afterwards.
    OnUpdatePlayerArt.Raise(&art);
    if (playerArt) playerArt->SetActive(false);
    playerArt = &art;
}

void SaveShopItemsDataOnEnable::OnEnable()
{
    if (shopItems) shopItems->SaveAllData();
}

} // namespace vexlo
