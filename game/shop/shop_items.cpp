/*
 * Holds the skin catalogue in memory and moves it between the save game and the shop screens.
 * Loading comes first: it fills the item and achievement records, then builds the id map and the
 * unlock queues that the point counters consult. Achievement points and purchases end in the same
 * in-memory unlock; a purchase or a selection then saves and flushes, while an achievement unlock
 * waits for a later save. Maps, queues, cursor and pending new item point into the two lists, so
 * resizing a list leaves them dangling until the next load.
 */
#include "game/shop/shop_items.h"

#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/math/color.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/save_game.h"
#include "game/gui/one_method_gui_button_notification.h"
#include "game/gui/one_method_gui_loading_canvas.h"
#include "game/gui/one_method_gui_modal_ok.h"
#include "game/gui/one_method_gui_top_notification.h"
#include "game/services/vibration_manager_vexlo.h"

#include <algorithm>
#include <climits>

namespace vexlo {

void ShopItems::OnEnable()
{
    // The true argument keeps a repeated enable from overwriting unsaved unlocks and points with
    // the stored records.
    if (autoLoad) LoadAllData(true);
}

// The order matters: records first, because the queues are filtered by isUnlocked, then maps and
// queues, and the event last, so its listeners find finished state. A forced reload (false)
// discards record changes made since the last SaveAllData.
void ShopItems::LoadAllData(bool _onlyLoadFirstTime)
{
    if (isDataLoaded && _onlyLoadFirstTime) return;
    // A negative balance cannot be earned: a stored one is a bad value (warned, default kept).
    if (vx::SaveGame::Exists(COINS_SAVE_KEY))
        _coins = vx::SaveGame::LoadInt(COINS_SAVE_KEY, _coins, 0, INT_MAX);
    isDataLoaded = true;

    for (ShopSingleItem& item : shopItemsList) {
        if (vx::SaveGame::Exists(item.uniqueSaveID)) {
            if (enableLog) vx::Log::Info("save data exists, loading it ...= " + item.uniqueSaveID);
            item.savedData = vx::SaveGame::Load(item.uniqueSaveID, ShopSingleItemSavedData{});
            if (enableLog) vx::Log::InfoFormat("loaded data = {0}", item.savedData.ToJson().dump());
        } else {
            if (enableLog) vx::Log::Info("save data DOES NOT EXIST, creating it ...= " + item.uniqueSaveID);
            item.savedData = ShopSingleItemSavedData{};
            if (enableLog) vx::Log::InfoFormat("created  data = {0}", item.savedData.ToJson().dump());
        }
        // Applied after the record is read, so the catalogue's setting wins over a stored record
        // that says locked.
        if (item.startUnlocked) item.savedData.isUnlocked = true;
    }
    // One skin is worn: a save that marks several (edited by hand) keeps the first.
    bool selectedSeen = false;
    for (ShopSingleItem& item : shopItemsList) {
        if (item.savedData.isSelected && selectedSeen) item.savedData.isSelected = false;
        selectedSeen = selectedSeen || item.savedData.isSelected;
    }
    for (AchievementType& achievement : achievementTypesList) {
        if (vx::SaveGame::Exists(achievement.uniqueSaveID)) {
            if (enableLog) vx::Log::Info("save data exists, loading it ...= " + achievement.uniqueSaveID);
            achievement.savedData = vx::SaveGame::Load(achievement.uniqueSaveID, AchievementTypeSavedData{});
        } else {
            if (enableLog)
                vx::Log::Info("save data DOES NOT EXIST, creating it ...= " + achievement.uniqueSaveID);
            achievement.savedData = AchievementTypeSavedData{};
        }
    }

    // Without the clear a second load would queue the same items twice.
    idToAchievementTypeDictionary.clear();
    achievementToLockedShopItemsDictionary.clear();
    for (AchievementType& achievement : achievementTypesList) {
        idToAchievementTypeDictionary[achievement.uniqueSaveID] = &achievement;
        std::vector<ShopSingleItem*>& queue =
            achievementToLockedShopItemsDictionary[achievement.uniqueSaveID];
        for (ShopSingleItem& item : shopItemsList)
            if (item.enabledMine && item.isAchievementType && !item.startUnlocked &&
                !item.savedData.isUnlocked && item.achievemntTypeUniqueSaveID == achievement.uniqueSaveID)
                queue.push_back(&item);
        // Stable, so equal thresholds unlock in catalogue order on every platform.
        std::stable_sort(queue.begin(), queue.end(), [](const ShopSingleItem* a, const ShopSingleItem* b) {
            // Thresholds 50, 10, 50 become 10, 50, 50. CheckAchievementQueue tests only the front,
            // so the cheapest item has to stand there.
            return a->achievementPointsToUnlock < b->achievementPointsToUnlock;
        });
    }
    // The cursor may point into a previous load's state; the screens set it again when shown.
    temporarySelectedItem = nullptr;
    newUnlockedShopItem = nullptr;
    showNewItemUnlockedModal = false;
    LaunchSelectedItemChanged();
}

void ShopItems::SaveAllData()
{
    vx::SaveGame::SaveInt(COINS_SAVE_KEY, _coins);
    // Consumed once: the flag is lowered here, so later saves leave the dot's state alone.
    if (_delayedSaveShowButtonNotification) {
        _delayedSaveShowButtonNotification = false;
        vx::SaveGame::SaveBool(_shopButtonNotificaitonID, true);
    }
    for (const ShopSingleItem& item : shopItemsList)
        vx::SaveGame::Save(item.uniqueSaveID, item.savedData);
    for (const AchievementType& achievement : achievementTypesList)
        vx::SaveGame::Save(achievement.uniqueSaveID, achievement.savedData);
}

// A saved selection wins, then the catalogue's default, then the first item as a last resort. This
// is not a pure read: the last step changes the first item's record in memory.
ShopSingleItem* ShopItems::GetSelectedItem()
{
    for (ShopSingleItem& item : shopItemsList)
        if (item.savedData.isSelected) return &item;
    ShopSingleItem* startSelected = nullptr;
    // There is no early exit, so the last startSelected item wins. It is returned without its
    // isSelected flag being set.
    for (ShopSingleItem& item : shopItemsList)
        if (item.startSelected) startSelected = &item;
    if (startSelected) return startSelected;
    vx::Log::Error(std::string("no selected item found in shop items list, will select  first item =") +
                   (ensureAnItemIsSelected ? "True" : "False"));
    if (!ensureAnItemIsSelected || shopItemsList.empty()) return nullptr;
    ShopSingleItem& first = shopItemsList.front();
    first.savedData.isUnlocked = true;
    first.savedData.isSelected = true;
    return &first;
}

// The argument must point into shopItemsList: the save writes the list's entries, so a flag set on
// a copy would be lost. Null leaves no item marked, and the next GetSelectedItem falls back to its
// defaults.
ShopSingleItem* ShopItems::SelectItem(ShopSingleItem* _shopSingleItem)
{
    // Read before the flags are cleared, since the saved choice can't be found afterwards.
    ShopSingleItem* previous = GetSelectedItem();
    if (previous) previous->savedData.isSelected = false;
    for (ShopSingleItem& item : shopItemsList)
        item.savedData.isSelected = false;
    if (_shopSingleItem) _shopSingleItem->savedData.isSelected = true;
    SaveAllData();
    // A choice of the player's reaches the disk now, not at the next death or pause.
    vx::SaveGame::Flush();
    LaunchSelectedItemChanged();
    return previous;
}

int ShopItems::GetSelectedItemIndex()
{
    return GetItemIndex(GetSelectedItem());
}

// Matches by id, not address, so a copy of an item is found too. The result is 0 even for an empty
// list, so a caller that indexes with it must rule that out first.
int ShopItems::GetItemIndex(const ShopSingleItem* item)
{
    int found = -1;
    if (item)
        for (size_t i = 0; i < shopItemsList.size(); ++i)
            if (shopItemsList[i].uniqueSaveID == item->uniqueSaveID) found = int(i);
    if (found >= 0) return found;
    vx::Log::Error(
        "Selected item didn't match any item in the list, will return 0 as the selected item index");
    return 0;
}

ShopSingleItem* ShopItems::GetItem(const std::string& _itemSaveID)
{
    for (ShopSingleItem& item : shopItemsList)
        if (item.uniqueSaveID == _itemSaveID) return &item;
    vx::Log::Error("Item ID NOT FIND IN SHOP ITEMS LIST");
    return nullptr;
}

void ShopItems::SetTemporarySelectedItem(ShopSingleItem* item)
{
    temporarySelectedItem = item;
    LaunchTemporarySelectedItemChanged();
}

int ShopItems::GetTemporaryOrSelectedItemIndex()
{
    return GetItemIndex(temporarySelectedItem ? temporarySelectedItem : GetSelectedItem());
}

void ShopItems::StepTemporarySelection(int step, bool selectUnlocked)
{
    if (shopItemsList.empty()) return;
    const int count = int(shopItemsList.size());
    // In C++ % keeps a negative sign, hence the added count and second modulo. With 5 items, index
    // 0 and step -1 give -1, then 4, the last item; index 4 and step 1 give 0.
    const int index = ((GetTemporaryOrSelectedItemIndex() + step) % count + count) % count;
    ShopSingleItem* item = &shopItemsList[size_t(index)];
    // Selecting comes before the cursor moves, so listeners of SelectedItemChanged still see the
    // old cursor. A locked item is only browsed, and nothing is saved.
    if (selectUnlocked && item->savedData.isUnlocked) SelectItem(item);
    temporarySelectedItem = item;
    LaunchTemporarySelectedItemChanged();
}

void ShopItems::TemporarySelectNextItem()
{
    StepTemporarySelection(1, false);
}
void ShopItems::TemporarySelectPreviousItem()
{
    StepTemporarySelection(-1, false);
}
void ShopItems::SelectAndORTemporarySelectNextItem()
{
    StepTemporarySelection(1, true);
}
void ShopItems::SelectAndORTemporarySelectPreviousItem()
{
    StepTemporarySelection(-1, true);
}

void ShopItems::LaunchTemporarySelectedItemChanged()
{
    TemporarySelectedItemChanged.Raise();
}
void ShopItems::LaunchSelectedItemChanged()
{
    SelectedItemChanged.Raise();
}
void ShopItems::LaunchUnlockedNewItem(ShopSingleItem* item)
{
    UnlockedNewItem.Raise(item);
}

// Doesn't test whether the item is already unlocked: a second call would raise the event and light
// the dot again, so TryBuyItem checks first.
void ShopItems::UnlockItemNoSave(ShopSingleItem* item)
{
    if (!item) return;
    item->savedData.isUnlocked = true;
    // There is one slot: if two items unlock before the window is shown, it names the later one.
    newUnlockedShopItem = item;
    showNewItemUnlockedModal = true;
    LaunchUnlockedNewItem(item);
    ShowShopButtonNotification(item->uniqueSaveID);
    if (vibrateOnUnlockItem) VibrationManagerVexlo::TryPlay(vx::HapticKind::Vibrate);
}

// Pays for the distance from the mark. With mark 40 and rate 1, a call with 55 earns 15 coins and
// moves the mark to 55; a second 55 earns nothing, and 10 lowers the mark without taking coins
// back.
void ShopItems::AddProgressCoinsNoSave(int gameProgressPercent)
{
    if (gameProgressPercent <= progressCoinsMark) {
        progressCoinsMark = gameProgressPercent;
        return;
    }
    // Widened to 64 bits because the product, and its sum with the balance, can pass the int range
    // before the clamp.
    const int64_t earned = int64_t(gameProgressPercent - progressCoinsMark) * coinsPerProgressPercent;
    progressCoinsMark = gameProgressPercent;
    _coins = int(std::clamp<int64_t>(int64_t(_coins) + earned, 0, INT_MAX));
}

bool ShopItems::TryBuyItem(ShopSingleItem* item)
{
    if (!item) return false;
    // A second purchase of an owned skin would take the coins for nothing.
    if (item->savedData.isUnlocked) return true;
    if (_coins < item->price) return false;
    UnlockItemNoSave(item);
    _coins -= item->price;
    // Called after both changes, so the unlocked record and the reduced balance go into the same
    // save.
    SaveAllData();
    vx::SaveGame::Flush();
    return true;
}

// The map's std::less<> comparator takes the string_view directly, so the lookup builds no
// temporary string. Before the first load the map is empty and the result is null.
AchievementType* ShopItems::GetAchievementTypeByID(std::string_view _achievementID)
{
    auto it = idToAchievementTypeDictionary.find(_achievementID);
    return it == idToAchievementTypeDictionary.end() ? nullptr : it->second;
}

// The counter may fall, but the high score keeps the maximum: on a fresh record, 80 followed by 10
// leaves counter 10 and high score 80. Unlocking compares the counter.
void ShopItems::SetPointsOfAchievementTypeNoSave(std::string_view _achievementID, int _newPointsValue)
{
    AchievementType* achievement = GetAchievementTypeByID(_achievementID);
    if (!achievement) {
        vx::Log::Error("achievement type not found, make sure it exists in the store");
        return;
    }
    achievement->savedData.collectedPoints = _newPointsValue;
    achievement->savedData.achievementHighscore =
        std::max(achievement->savedData.achievementHighscore, _newPointsValue);
    CheckAchievementQueue(*achievement);
}

int ShopItems::addPointsToAchievementTypeNoSave(std::string_view _achievementID, int _pointsToAdd)
{
    AchievementType* achievement = GetAchievementTypeByID(_achievementID);
    if (!achievement) {
        vx::Log::Error("achievement type not found, make sure it exists in the store");
        return 0;
    }
    int& points = achievement->savedData.collectedPoints;
    // Saturate rather than overflow: a counter never wraps to a negative value.
    const int64_t sum = int64_t(points) + int64_t(_pointsToAdd);
    // For example, 2147483640 + 20 is stored as 2147483647.
    points = int(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
    achievement->savedData.achievementHighscore =
        std::max(achievement->savedData.achievementHighscore, points);
    CheckAchievementQueue(*achievement);
    return points;
}

// Tests only the front of the queue and unlocks at most one item per call. With thresholds 10 and
// 20 and a counter of 25, the first call unlocks the 10 item and the next call the 20 item.
void ShopItems::CheckAchievementQueue(AchievementType& achievement)
{
    auto it = achievementToLockedShopItemsDictionary.find(achievement.uniqueSaveID);
    if (it == achievementToLockedShopItemsDictionary.end() || it->second.empty()) return;
    std::vector<ShopSingleItem*>& queue = it->second;
    ShopSingleItem* item = queue.front();
    if (achievement.savedData.collectedPoints < item->achievementPointsToUnlock) return;
    UnlockItemNoSave(item);
    _delayedSaveShowButtonNotification = true;
    vx::SaveGame::SaveBool(ItemUnlockedNotificationID(item->uniqueSaveID), true);
    if (autoShowAchievementTopNotification) ShowItemUnlockedTopNotification(item);
    // Removing the front brings up the next threshold. The item itself lives in the catalogue, so
    // the erase drops only a pointer.
    queue.erase(queue.begin());
}

void ShopItems::ShowShopButtonNotification(const std::string& sourceItemID)
{
    vx::SaveGame::SaveBool(shopButtonNotificationID, true);
    OneMethodGUIButtonNotification::SaveShowNotificationStatic(shopButtonNotificationID,
                                                               OMGUINotificationData{true, sourceItemID});
}

void ShopItems::HideShopButtonNotification()
{
    vx::SaveGame::SaveBool(shopButtonNotificationID, false);
}

bool ShopItems::GetShopButtonNotificationExists() const
{
    return vx::SaveGame::LoadBool(shopButtonNotificationID, false);
}

void ShopItems::ShowItemUnlockedTopNotification(const ShopSingleItem* item)
{
    if (!item) return;
    OneMethodGUITopNotification* top = OneMethodGUITopNotification::instance;
    if (!top) {
        vx::Log::Warning("no shop top bar notification exists, ensure to add one in the first scene");
        return;
    }
    top->ShowNotification(OneMethodGUITopNotification::kDefaultDuration, item->shopIcon,
                          ShopItemsLocalization::GetUnlockedItemTopNotification(*item));
}

bool ShopItems::TryShowNewItemUnlockedModal()
{
    if (!showNewItemUnlockedModal) return false;
    // Lowered before the window is looked up, so true means an item was pending, even when no
    // modal instance exists to show it.
    showNewItemUnlockedModal = false;
    if (OneMethodGUIModalOK* modal = OneMethodGUIModalOK::instance; modal && newUnlockedShopItem)
        // The OK button only runs its action; with none the window would stay for 10000 s.
        modal->ShowGUI(
            10000, 0, false, ShopItemsLocalization::GetShopGUIUnlockedLocalized(),
            newUnlockedShopItem->shopIcon, newUnlockedShopItem->displayName, [modal] { modal->HideGUI(); },
            vx::Color::white());
    return true;
}

void ShopItems::ShowShopScene()
{
    vx::SceneManager& scenes = vx::Runtime::Current().scenes();
    HideShopButtonNotification();
    if (scenes.BuildIndexOf(shopSceneName) < 0) {
        // Without the scene the loading screen would wait for a load that never comes.
        vx::Log::Error("The stand-alone shop scene \"" + shopSceneName + "\" is not part of this build");
        return;
    }
    if (OneMethodGUILoadingCanvas::instance) OneMethodGUILoadingCanvas::instance->ShowGUI(true);
    // The load is asynchronous and additive: this returns before the shop is ready, and the
    // current scene stays loaded.
    scenes.LoadSceneAsync(shopSceneName, vx::LoadSceneMode::Additive);
}

void ShopItems::HideShopScene()
{
    vx::SceneManager& scenes = vx::Runtime::Current().scenes();
    // A scene still loading is left alone. Returning right after the unload avoids walking on
    // through a list it may have changed.
    for (const vx::Scene& scene : scenes.LoadedScenes())
        if (scene.name == shopSceneName && scene.isLoaded) {
            scenes.UnloadScene(shopSceneName);
            return;
        }
}

bool ShopItems::ValidateCatalogue() const
{
    bool ok = true;
    int startSelectedCount = 0;
    for (const ShopSingleItem& item : shopItemsList)
        if (item.startSelected) {
            vx::Log::Info("selected item = " + item.displayName);
            ++startSelectedCount;
        }
    // Each pair is compared once, so three items sharing an id log three errors. The id is also
    // the save key, so such items would overwrite each other's record.
    for (size_t i = 0; i < shopItemsList.size(); ++i)
        for (size_t j = i + 1; j < shopItemsList.size(); ++j)
            if (shopItemsList[i].uniqueSaveID == shopItemsList[j].uniqueSaveID) {
                vx::Log::Error(" two shop items have the same id - items = " + shopItemsList[i].displayName +
                               " - " + shopItemsList[j].displayName);
                ok = false;
            }
    if (startSelectedCount > 1) {
        vx::Log::Error("more than one items are set to start selected");
        ok = false;
    }
    return ok;
}

std::string ShopItemsLocalization::GetUnlockedItemTopNotification(const ShopSingleItem& item)
{
    return "Unlocked " + item.displayName + "!";
}

// With the wording "Score" and "points", threshold 50 and 20 collected, the text is "Score 50
// points ", followed on a new line by " 20 / 50" when sums are shown.
std::string ShopItemsLocalization::GetAchievementDescription(ShopItems& shopItems, const ShopSingleItem& item)
{
    const AchievementType* achievement = shopItems.GetAchievementTypeByID(item.achievemntTypeUniqueSaveID);
    if (!achievement) return {};
    const std::string threshold = std::to_string(item.achievementPointsToUnlock);
    std::string text = achievement->descriptionBeforeValue + " " + threshold + " " +
                       achievement->descriptionAfterValue + " ";
    if (achievement->showSumOfTotalText)
        text += "\n " + std::to_string(achievement->savedData.collectedPoints) + " / " + threshold;
    return text;
}

} // namespace vexlo
