/*
 * Drives the grid layout of the shop: a header for the browsed or selected skin, and the tiles.
 * Tile clicks and header buttons act on the shared ShopItems catalogue, and its two static events
 * make the header and the tiles redraw from what the catalogue then holds. The events are
 * subscribed in OnEnable and removed in OnDisable. Several header methods first hide all parts and
 * then show some, so the order of calls decides what stays visible.
 */
#include "game/shop/shop_gui_manager.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/one_method_gui_button_notification.h"
#include "game/gui/one_method_gui_loading_canvas.h"
#include "game/gui/one_method_gui_modal_ok.h"
#include "game/gui/one_method_gui_top_notification.h"
#include "game/shop/om_gui_shop_items.h"
#include "game/shop/shop_items.h"

namespace vexlo {
namespace {

// A null object is skipped, so callers can pass optional parts without a check. SetActive is
// called only when the state really changes.
void SetShown(vx::GameObject* g, bool shown)
{
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}

void SetShown(vx::Text* t, bool shown)
{
    if (t) SetShown(&t->gameObject(), shown);
}

} // namespace

ShopItems* ShopGUIManager::Catalogue() const
{
    return shopItemsContainer ? shopItemsContainer->shopItems : nullptr;
}

void ShopGUIManager::Awake()
{
    instance = this;
    SetShown(noEnoughCoinsLabel, false);
    HideAllHeaderElements();
}

void ShopGUIManager::OnEnable()
{
    UpdateHeaderLabel();
    // Hiding only switches objects off: the name written by UpdateHeaderLabel stays in the label,
    // which ShowHeaderSelectedLabel then shows again.
    if (headerButtonsEnabled) {
        HideAllHeaderElements();
        ShowHeaderSelectedLabel();
    }
    // The handlers capture this and are registered with it as owner, so that OnDisable can drop
    // them; otherwise a disabled header would go on reacting.
    ShopItems::SelectedItemChanged.Add([this] { UpdateHeaderLabel(); }, this);
    ShopItems::TemporarySelectedItemChanged.Add(
        [this] {
            RefreshHeaderName();
            RefreshHeaderBuyButton();
        },
        this);
    // Has to follow the hiding above, which also switched the buy button off.
    RefreshHeaderBuyButton();
    if (OneMethodGUILoadingCanvas::instance) OneMethodGUILoadingCanvas::instance->HideGUI();
}

void ShopGUIManager::OnDisable()
{
    ShopItems::SelectedItemChanged.RemoveOwner(this);
    ShopItems::TemporarySelectedItemChanged.RemoveOwner(this);
}

void ShopGUIManager::RefreshHeaderName()
{
    ShopItems* shop = Catalogue();
    if (!shop || !autoDisplayItemNameInHeader || !headerLabel) return;
    ShopSingleItem* named =
        shop->GetTemporarySelectedItem() ? shop->GetTemporarySelectedItem() : shop->GetSelectedItem();
    if (!named) return;
    // A locked skin's achievement may be what the header shows instead.
    if (showAchievementDescriptionInHeader && !named->savedData.isUnlocked) return;
    headerLabel->text = named->displayName;
    ShowHeaderLabel();
}

void ShopGUIManager::RefreshHeaderBuyButton()
{
    ShopItems* shop = Catalogue();
    ShopSingleItem* browsed = shop ? shop->GetTemporarySelectedItem() : nullptr;
    // Also false when header buttons are off or nothing is browsed, so this call hides a button
    // left from before. A locked skin with price 250 gives the caption "Buy 250".
    const bool offer = headerButtonsEnabled && browsed && !browsed->savedData.isUnlocked;
    SetShown(buyButton_InHeader, offer);
    if (offer && buyButtonCaption_InHeader)
        buyButtonCaption_InHeader->text = "Buy " + std::to_string(browsed->price);
}

void ShopGUIManager::HeaderBuyButtonClickActions()
{
    ShopItems* shop = Catalogue();
    ShopSingleItem* browsed = shop ? shop->GetTemporarySelectedItem() : nullptr;
    if (!browsed) return;
    if (!shop->TryBuyItem(browsed)) {
        ShowNoEnoughCoinsLabel(2);
        return;
    }
    // UpdateHeaderLabel refreshes the coin balance but hides the header parts on the way, so the
    // buy button is worked out after it.
    UpdateHeaderLabel();
    RefreshHeaderBuyButton();
    // The bought skin's tile changes from locked to unlocked.
    ShopItems::LaunchSelectedItemChanged();
}

void ShopGUIManager::OnDestroy()
{
    // A later manager may have replaced instance in its own Awake, and that one must not be
    // cleared here.
    if (instance == this) instance = nullptr;
}

// With header buttons on, this ends with just the name label visible; callers that want a button
// or the "selected" label show it afterwards. Without a catalogue the old texts stay.
void ShopGUIManager::UpdateHeaderLabel()
{
    HideAllHeaderElements();
    ShowHeaderLabel();
    ShopItems* shop = Catalogue();
    if (!shop) return;
    RefreshHeaderName();
    if (coinsLabel) coinsLabel->text = std::to_string(shop->Coins()) + " coins";
}

void ShopGUIManager::HideAllHeaderElements()
{
    // With header buttons off nothing is hidden, not even the name label. ShowHeaderLabel has no
    // such test, so the name can appear in both modes.
    if (!headerButtonsEnabled) return;
    SetShown(headerLabel, false);
    SetShown(selectButton_InHeader, false);
    SetShown(selectedLabel_InHeader, false);
    SetShown(buyButton_InHeader, false);
}

void ShopGUIManager::ShowHeaderLabel()
{
    SetShown(headerLabel, true);
}
void ShopGUIManager::HideHaderLabel()
{
    SetShown(headerLabel, false);
}

// The name stays beside the select button and the "selected" label: they say what they act on.
void ShopGUIManager::ShowHeaderSelectedLabel()
{
    if (!headerButtonsEnabled) return;
    SetShown(headerLabel, true);
    SetShown(selectedLabel_InHeader, true);
}

void ShopGUIManager::ShowHeaderSelectButton()
{
    if (!headerButtonsEnabled) return;
    SetShown(headerLabel, true);
    SetShown(selectButton_InHeader, true);
}

void ShopGUIManager::HideHeaderSelectButton()
{
    if (headerButtonsEnabled) SetShown(selectButton_InHeader, false);
}

void ShopGUIManager::ShowHeaderSelectButton_HideAllOthers()
{
    HideAllHeaderElements();
    ShowHeaderSelectButton();
}

void ShopGUIManager::HeaderSelectButtonClickActions()
{
    ShopItems* shop = Catalogue();
    ShopSingleItem* browsed = shop ? shop->GetTemporarySelectedItem() : nullptr;
    if (!browsed) {
        vx::Log::Error(
            "No temporary item is selected, select button should not be shown if no temporary selected "
            "item is shown, will return");
        return;
    }
    // A SelectedItemChanged event runs a handler that hides the header parts, so the "selected"
    // label is shown only after the selection is made.
    shop->SelectItem(browsed);
    HideAllHeaderElements();
    ShowHeaderSelectedLabel();
    if (closeShopOnItemSelect && OMGUI_ShopItems::instance) OMGUI_ShopItems::instance->HideGUI();
}

void ShopGUIManager::DisplayAchievementDescriptionInHeader(const std::string& description)
{
    HideAllHeaderElements();
    ShowHeaderLabel();
    if (headerLabel) headerLabel->text = description;
}

void ShopGUIManager::ShowNoEnoughCoinsLabel(float duration)
{
    SetShown(noEnoughCoinsLabel, true);
    // The earlier wait has to go first, or it would hide the label too soon: with 2 seconds asked
    // for at 0 and again at 1, the label goes at 3, not at 2.
    vx::Timer::Cancel(disableNoEnoughCoinsLabelRoutine);
    disableNoEnoughCoinsLabelRoutine = vx::Timer::Register(
        duration,
        [this] {
            // Empties the handle, so the next call does not cancel a timer that has already fired.
            disableNoEnoughCoinsLabelRoutine = {};
            SetShown(noEnoughCoinsLabel, false);
        },
        {}, false, false, this);
}

void ShopGUIManager::EditorGenerateAllEnabledShopItems()
{
    ShopItems* shop = Catalogue();
    if (!shop || !itemGUITemplate) return;
    for (size_t i = 0; i < shop->shopItemsList.size(); ++i) {
        // Skipped skins keep their place in the numbering: with entries 0 to 2 and entry 1
        // disabled, the tiles get indexes 0 and 2.
        if (!shop->shopItemsList[i].enabledMine) continue;
        vx::GameObject& tileObject = vx::Instantiate(*itemGUITemplate, itemsParent);
        if (ShopGUISingleItem* tile = tileObject.GetComponent<ShopGUISingleItem>()) {
            tile->shopGUIManager = this;
            tile->shopItems = shop;
            tile->index = int(i);
        }
    }
}

std::string ShopGUISingleItem::GetShopSingleItemNotificationButtonID(const std::string& itemUniqueSaveID)
{
    return ShopItems::ItemUnlockedNotificationID(itemUniqueSaveID);
}

void ShopGUISingleItem::Start()
{
    // The icon is set here and not in UpdateGUI, which changes the image's colour but leaves its
    // sprite alone.
    if (autoLoadShopIcon && itemImage)
        if (ShopSingleItem* item = GetTargetItem()) itemImage->sprite = item->shopIcon;
    if (autoLoadItem) UpdateGUI();
}

void ShopGUISingleItem::OnEnable()
{
    // A tile redraws on either event whichever skin it concerns, because the tile losing the
    // selection or highlight has to change as well as the one gaining it.
    ShopItems::SelectedItemChanged.Add([this] { UpdateGUI(); }, this);
    ShopItems::TemporarySelectedItemChanged.Add([this] { UpdateGUI(); }, this);
    if (autoLoadItem) UpdateGUI();
}

void ShopGUISingleItem::OnDisable()
{
    ShopItems::SelectedItemChanged.RemoveOwner(this);
    ShopItems::TemporarySelectedItemChanged.RemoveOwner(this);
}

// The pointer leads into the catalogue's vector, so use it at once and do not keep it: reloading
// the catalogue replaces the list.
ShopSingleItem* ShopGUISingleItem::GetTargetItem()
{
    if (!shopItems) return nullptr;
    if (index < 0 || size_t(index) >= shopItems->shopItemsList.size()) {
        vx::Log::Error("shop gui index is larger than shop items list count, game object name = " +
                       gameObject().name());
        return nullptr;
    }
    return &shopItems->shopItemsList[size_t(index)];
}

void ShopGUISingleItem::UpdateGUI()
{
    ShopSingleItem* item = GetTargetItem();
    if (!item) return;
    if (priceLabel) priceLabel->text = std::to_string(item->price);
    if (nameLabel) nameLabel->text = item->displayName;
    if (shopItems->showUnlockedItemRedNotification && buttonNotification) {
        buttonNotification->uniqueSaveID = GetShopSingleItemNotificationButtonID(item->uniqueSaveID);
        buttonNotification->UpdateNotificationState();
    }
    // Items are compared by address, so the match works only with entries of this catalogue's own
    // list, not with copies.
    SetShown(temporarySelectedGameObject, shopItems->GetTemporarySelectedItem() == item);
    const bool selected = shopItems->GetSelectedItem() == item;
    const bool unlocked = item->savedData.isUnlocked;
    // The three conditions exclude each other, with selected tested first: a selected skin shows
    // selectedButton even if isUnlocked is false.
    SetShown(selectedButton, selected);
    SetShown(selectButton, !selected && unlocked);
    SetShown(buyButton, !selected && !unlocked);
    if (itemImage)
        itemImage->color = (selected || unlocked) ? vx::Color::white() : vx::Color(0.5f, 0.5f, 0.5f, 1);
    if (circleBackground)
        circleBackground->color =
            selected ? backgroundSelectedColor : (unlocked ? backgroundUnlockedColor : backgroundLockedColor);
}

void ShopGUISingleItem::ClearDot()
{
    if (ShopSingleItem* item = GetTargetItem())
        OneMethodGUIButtonNotification::SaveHideNotificationStatic(
            GetShopSingleItemNotificationButtonID(item->uniqueSaveID));
    // UpdateGUI gives the dot its key only under this same flag.
    if (buttonNotification && shopItems && shopItems->showUnlockedItemRedNotification)
        buttonNotification->UpdateNotificationState();
}

void ShopGUISingleItem::TemporarySelectThisItem()
{
    if (ShopSingleItem* item = GetTargetItem()) shopItems->SetTemporarySelectedItem(item);
}

void ShopGUISingleItem::TryBuyItem()
{
    ShopSingleItem* item = GetTargetItem();
    if (!item) return;
    if (shopItems->TryBuyItem(item)) {
        UpdateGUI();
        if (shopGUIManager) shopGUIManager->UpdateHeaderLabel();
    } else if (shopGUIManager) {
        shopGUIManager->ShowNoEnoughCoinsLabel(2);
    }
}

void ShopGUISingleItem::ShowAchievementDescriptionModal()
{
    ShopSingleItem* item = GetTargetItem();
    if (!item) return;
    const std::string description = ShopItemsLocalization::GetAchievementDescription(*shopItems, *item);
    if (shopGUIManager && shopGUIManager->showAchievementDescriptionInHeader) {
        shopGUIManager->DisplayAchievementDescriptionInHeader(description);
        return;
    }
    if (OneMethodGUIModalOK* modal = OneMethodGUIModalOK::instance)
        // The OK button only runs its action; with none the window could never be closed.
        modal->ShowGUI(
            10000000, 0, false, item->displayName, item->shopIcon, description, [modal] { modal->HideGUI(); },
            vx::Color::white());
}

void ShopGUISingleItem::SelectItem()
{
    ShopSingleItem* item = GetTargetItem();
    if (!item) return;
    // The browsed skin is set before the selected one because the header prefers the browsed name:
    // a SelectedItemChanged handler then already finds the new skin.
    shopItems->SetTemporarySelectedItem(item);
    shopItems->SelectItem(item);
    ClearDot();
    if (shopGUIManager && shopGUIManager->closeShopOnItemSelect) {
        shopItems->HideShopScene();
        if (shopGUIManager->showTopNotificationOnSelectingItem && OneMethodGUITopNotification::instance)
            OneMethodGUITopNotification::instance->ShowNotification(2, item->shopIcon,
                                                                    item->GetSelectedString());
    }
}

void ShopGUISingleItem::UnlockedItemClickActions()
{
    ClearDot();
    if (shopGUIManager) shopGUIManager->ShowHeaderSelectButton_HideAllOthers();
    // With header buttons a click only browses, and HeaderSelectButtonClickActions completes the
    // selection later; without them the click selects at once.
    if (shopGUIManager && shopGUIManager->headerButtonsEnabled)
        TemporarySelectThisItem();
    else
        SelectItem();
}

void ShopGUISingleItem::LockedItemClickActions()
{
    if (shopGUIManager) shopGUIManager->HideAllHeaderElements();
    ShowAchievementDescriptionModal();
    // Browsing comes last so that the browse event can bring back the buy button hidden above. A
    // description placed in the header survives it, as RefreshHeaderName then leaves the label
    // alone for a locked skin.
    TemporarySelectThisItem();
}

void ShopGUISingleItem::SelectedItemClickActions()
{
    TemporarySelectThisItem();
    if (shopGUIManager) {
        shopGUIManager->HideAllHeaderElements();
        shopGUIManager->ShowHeaderSelectedLabel();
    }
}

} // namespace vexlo
