/*
 * Shows the catalogue one skin at a time, with arrows, a name and an achievement panel for locked
 * skins. Arrow clicks only ask the catalogue to move its selection; the redraw comes through its
 * TemporarySelectedItemChanged event, which runs UpdateGUI while the manager is enabled. The panel
 * module reports its showing and hiding through events of its own.
 */
#include "game/shop/shop_arrows_gui.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/gui/one_method_gui_button_notification.h"
#include "game/presentation/vfx_manager.h"
#include "game/shop/shop_items.h"

namespace vexlo {
namespace {

ShopItems* Catalogue(const ShopArrowsGUIRefs* refs)
{
    return refs && refs->shopItemsContainer ? refs->shopItemsContainer->shopItems : nullptr;
}

void SetArrowShown(vx::GameObject* g, bool shown)
{
    if (g && g->activeSelf() != shown) g->SetActive(shown);
}

} // namespace

void ShopArrowsGUIManager::BrowseSelected()
{
    // Drops a skin that was only being browsed by moving the cursor back to the selected one.
    if (ShopItems* shop = Catalogue(shopArrowsGUIRefs))
        shop->SetTemporarySelectedItem(shop->GetSelectedItem());
}

void ShopArrowsGUIManager::Start()
{
    startWasCalled = true;
    BrowseSelected();
    UpdateGUI();
}

void ShopArrowsGUIManager::OnEnable()
{
    ShopItems::TemporarySelectedItemChanged.Add([this] { UpdateGUI(); }, this);
    // On the first enable Start has yet to run and will move the cursor itself; only later enables
    // do it here.
    if (startWasCalled) BrowseSelected();
    UpdateGUI();
}

void ShopArrowsGUIManager::OnDisable()
{
    // Listening ends before the cursor moves back, so that move cannot redraw a layout that is
    // going away or bring its panel up again.
    ShopItems::TemporarySelectedItemChanged.RemoveOwner(this);
    BrowseSelected();
    // The panel goes with the layout, and so does its cover over the menu's tip line.
    if (shopArrowsGUIRefs && shopArrowsGUIRefs->shopArrowsAchievementModule)
        shopArrowsGUIRefs->shopArrowsAchievementModule->HideAchievement();
}

void ShopArrowsGUIManager::UpdateGUI()
{
    ShopItems* shop = Catalogue(shopArrowsGUIRefs);
    if (!shop || shop->shopItemsList.empty()) return;
    const int i = shop->GetTemporaryOrSelectedItemIndex();
    ShopSingleItem& item = shop->shopItemsList[size_t(i)];
    // With three skins, index 0 shows only the right arrow, 1 shows both and 2 only the left; a
    // single skin shows neither.
    SetArrowShown(leftArrow, i != 0);
    SetArrowShown(rightArrow, i != int(shop->shopItemsList.size()) - 1);
    if (nameLabel) nameLabel->text = item.displayName;

    const std::string dotID = shop->shopButtonNotificationID;
    const OMGUINotificationData dot = OneMethodGUIButtonNotification::LoadV1Data(dotID);
    // The dot goes out when it names no source or when the skin on view is its source. A dot lit
    // by another skin stays until that one is browsed.
    if (dot.sourceItemID.empty() || dot.sourceItemID == item.uniqueSaveID) {
        // The refs need no null check from here on, because Catalogue gives a shop only through
        // refs that exist.
        if (shopArrowsGUIRefs->shopButtonNotification)
            shopArrowsGUIRefs->shopButtonNotification->SaveHideNotification();
        else
            OneMethodGUIButtonNotification::SaveHideNotificationStatic(dotID);
    }
    ShopArrowsAchievementModule* panel = shopArrowsGUIRefs->shopArrowsAchievementModule;
    if (!panel) return;
    if (item.savedData.isUnlocked)
        panel->HideAchievement();
    else
        panel->ShowAchievement(&item);
}

void ShopArrowsGUIManager::RightArrowClickActions()
{
    if (ShopItems* shop = Catalogue(shopArrowsGUIRefs)) shop->SelectAndORTemporarySelectNextItem();
}

void ShopArrowsGUIManager::LeftArrowClickActions()
{
    if (ShopItems* shop = Catalogue(shopArrowsGUIRefs)) shop->SelectAndORTemporarySelectPreviousItem();
}

void ShopArrowsAchievementModule::ShowAchievement(ShopSingleItem* item)
{
    ShopItems* shop = Catalogue(shopArrowsGUIRefs);
    const AchievementType* achievement =
        shop && item ? shop->GetAchievementTypeByID(item->achievemntTypeUniqueSaveID) : nullptr;
    // A null item and an unknown id both end here. The label and slider then keep their old
    // content, while the panel still appears and the event is still raised.
    if (!achievement) {
        vx::Log::Error(
            "Achievement is null, shop item achievement unique save id is probably wrong, will not update "
            "shop item slider");
    } else {
        // The slider measures the highest count ever reached, not the current one: 30 against a
        // threshold of 40 gives 0.75. Without the casts the whole-number division would give 0.
        SetAchievementLabel(ShopItemsLocalization::GetAchievementDescription(*shop, *item));
        // A threshold of 0 is reached by any progress.
        SetAchievementSlider(item->achievementPointsToUnlock > 0
                                 ? float(achievement->savedData.achievementHighscore) /
                                       float(item->achievementPointsToUnlock)
                                 : 1.0f);
    }
    if (achievementDescriptionGO) {
        VFXManager::PunchScaleKeepVolume_Lock_Vexlo(achievementDescriptionGO->transform());
        SetArrowShown(achievementDescriptionGO, true);
    }
    // Raised at every call, even if the panel was already up, so listeners must accept repeats;
    // HideAchievement does the same.
    OnShowedAchievementGUI.Raise();
}

void ShopArrowsAchievementModule::HideAchievement()
{
    SetArrowShown(achievementDescriptionGO, false);
    OnHidedAchievementGUI.Raise();
}

void ShopArrowsAchievementModule::SetAchievementLabel(const std::string& text)
{
    if (achievementLabel) achievementLabel->text = text;
}

void ShopArrowsAchievementModule::SetAchievementSlider(float value)
{
    // The value is set by code, not by the player, so the slider's change listeners are not told.
    if (achievementSlider) achievementSlider->SetValueWithoutNotify(value);
}

} // namespace vexlo
