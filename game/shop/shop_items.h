#pragma once
// ShopItems: the skin catalogue, its achievement counters, unlock queues, selection and the
// browsing cursor of the shop screens.

#include "engine/event/event.h"
#include "game/shop/achievement_type.h"
#include "game/shop/shop_single_item.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vexlo {

/// One shared data asset, alive for the whole run. Items are addressed by pointer into
/// `shopItemsList`, so the list must not grow or shrink after LoadAllData (which rebuilds every
/// map and queue from it).
///
/// Exactly one item reads as selected once GetSelectedItem ran with ensureAnItemIsSelected.
/// Browsing (`temporarySelectedItem`) changes only what the screens show; selecting changes
/// what the player wears and saves at once. Unlocks save nothing by themselves: the next
/// SaveAllData (the save manager's save moments, a selection, a purchase) writes them.
class ShopItems
{
public:
    static constexpr const char* RISKY_SHOT_SINGLE_GAME = "RISKY_SHOT_SINGLE_GAME";
    static constexpr const char* RISKY_SHOT_TOTAL = "RISKY_SHOT_TOTAL";
    static constexpr const char* RISKY_SHOT_CONSECUTIVE = "RISKY_SHOT_CONSECUTIVE";
    static constexpr const char* POINTS_SINGLE_GAME = "POINTS_SINGLE_GAME";
    static constexpr const char* POINTS_TOTAL = "POINTS_TOTAL";
    static constexpr const char* CONSECUTIVE_DAYS_SHOP_ID = "CONSECUTIVE_DAYS_SHOP_ID";
    static constexpr const char* SECOND_CHANCE_ACHIEVEMENT_ID = "SECOND_CHANCE_ACHIEVEMENT_ID";
    static constexpr const char* COINS_SAVE_KEY = "shopCoinsCount";
    static constexpr const char* ITEM_UNLOCKED_NOTIFICATION_PREFIX = "ItemUnlockedNotification_";

    std::string help;
    bool enableLog = false;

    /// The selection changed (also raised at every load).
    static inline vx::Event<> SelectedItemChanged;
    /// The browsing cursor moved or was set.
    static inline vx::Event<> TemporarySelectedItemChanged;
    /// An item was unlocked (by achievement, video or purchase).
    static inline vx::Event<ShopSingleItem*> UnlockedNewItem;

    std::string shopButtonNotificationID = "ShopButtonNotification";
    std::string shopSceneName = "shop creation scene";
    bool isDataLoaded = false;
    int _coins = 0;
    bool autoLoad = true;
    bool vibrateOnUnlockItem = false;
    bool ensureAnItemIsSelected = true;
    bool autoShowAchievementTopNotification = true;
    bool showUnlockedItemRedNotification = false;
    std::vector<ShopSingleItem> shopItemsList;
    std::vector<AchievementType> achievementTypesList;
    /// Per achievement id, its locked items cheapest first; rebuilt by every load.
    std::map<std::string, std::vector<ShopSingleItem*>, std::less<>> achievementToLockedShopItemsDictionary;
    std::map<std::string, AchievementType*, std::less<>> idToAchievementTypeDictionary;
    bool showNewItemUnlockedModal = false;
    ShopSingleItem* newUnlockedShopItem = nullptr;
    std::string _shopButtonNotificaitonID = "ShopButtonNotification";
    bool _delayedSaveShowButtonNotification = false;
    /// The item the shop shows (browsing cursor); never saved. Null: nothing is browsed.
    ShopSingleItem* temporarySelectedItem = nullptr;

    /// Coins a game earns per whole percent of the target score it reaches.
    int coinsPerProgressPercent = 1;
    /// The percentage of the game in play that has been paid for already.
    int progressCoinsMark = 0;

    int Coins() const { return _coins; }
    void SetCoins(int coins) { _coins = coins; }

    /// The progress of the game in play (the score's points achievement value): pays the
    /// percents reached since the last call, once each; a lower value is a new game, whose
    /// count starts there. Saved with the next save moment; allocates nothing.
    void AddProgressCoinsNoSave(int gameProgressPercent);

    /// The asset became enabled: loads once per run when autoLoad.
    void OnEnable();
    /// Reads coins, every item's and every achievement's record from the save game (fresh
    /// records where none is stored), rebuilds the maps and queues and raises
    /// SelectedItemChanged. Does nothing when already loaded and `_onlyLoadFirstTime`.
    void LoadAllData(bool _onlyLoadFirstTime);
    /// Stores coins, the delayed shop-button dot and every record (written to disk with the
    /// save game's next flush).
    void SaveAllData();

    /// The first item saved as selected, else the last startSelected one, else (logged, with
    /// ensureAnItemIsSelected) the first item, unlocked and selected in memory. Null only for
    /// an empty catalogue or with ensureAnItemIsSelected off.
    ShopSingleItem* GetSelectedItem();
    /// Makes `_shopSingleItem` the only selected item (no unlock test), saves everything and
    /// writes the save file, raises SelectedItemChanged; returns the previous selection.
    ShopSingleItem* SelectItem(ShopSingleItem* _shopSingleItem);
    int GetSelectedItemIndex();
    /// The position of the last entry with the item's id; 0 with a logged error when none.
    int GetItemIndex(const ShopSingleItem* item);
    /// The first item with the id; null with a logged error.
    ShopSingleItem* GetItem(const std::string& _itemSaveID);

    ShopSingleItem* GetTemporarySelectedItem() const { return temporarySelectedItem; }
    /// Sets the browsing cursor and raises TemporarySelectedItemChanged.
    void SetTemporarySelectedItem(ShopSingleItem* item);
    /// The browsed item's index, or the selected one's when nothing is browsed.
    int GetTemporaryOrSelectedItemIndex();
    /// Browses the next / previous item, wrapping at both ends.
    void TemporarySelectNextItem();
    void TemporarySelectPreviousItem();
    /// As above; an unlocked item reached this way is also selected (and saved).
    void SelectAndORTemporarySelectNextItem();
    void SelectAndORTemporarySelectPreviousItem();
    void LaunchTemporarySelectedItemChanged();
    static void LaunchSelectedItemChanged();
    static void LaunchUnlockedNewItem(ShopSingleItem* item);

    /// Unlocks in memory, remembers it for the new-item window, raises UnlockedNewItem, lights
    /// the shop button's dot and may vibrate. The item's record is written by the next save.
    void UnlockItemNoSave(ShopSingleItem* item);
    /// Too few coins: false, nothing changes. Otherwise unlock, pay, save and write the save
    /// file, true. An item that is already unlocked is not paid for again (true, nothing changes).
    bool TryBuyItem(ShopSingleItem* item);
    /// Sets the counter (logged error for an unknown id), raises its high score and unlocks at
    /// most the cheapest queued item it reached. Allocates nothing unless it unlocks (the score
    /// calls it at every update).
    void SetPointsOfAchievementTypeNoSave(std::string_view _achievementID, int _newPointsValue);
    /// Adds to the counter (saturating), as above; returns the new value (0 for an unknown id).
    int addPointsToAchievementTypeNoSave(std::string_view _achievementID, int _pointsToAdd);
    AchievementType* GetAchievementTypeByID(std::string_view _achievementID);

    /// Lights the shop button's dot and records which item lit it.
    void ShowShopButtonNotification(const std::string& sourceItemID);
    void HideShopButtonNotification();
    bool GetShopButtonNotificationExists() const;
    /// "Unlocked <name>!" with the item's icon for 2 s on the top notification.
    void ShowItemUnlockedTopNotification(const ShopSingleItem* item);
    /// Shows the pending new-item window once; false when none is pending.
    bool TryShowNewItemUnlockedModal();

    /// The stand-alone shop scene: loaded additively behind the loading screen; unloaded only
    /// when it is loaded.
    void ShowShopScene();
    void HideShopScene();

    /// The data editor's checks: logs the start-selected items, duplicate ids and more than one
    /// start-selected item. False when an error was logged.
    bool ValidateCatalogue() const;

    /// The save key of an item's new-skin dot on its tile.
    static std::string ItemUnlockedNotificationID(const std::string& itemUniqueSaveID)
    {
        return ITEM_UNLOCKED_NOTIFICATION_PREFIX + itemUniqueSaveID;
    }

private:
    void CheckAchievementQueue(AchievementType& achievement);
    void StepTemporarySelection(int step, bool selectUnlocked);
};

/// The data asset that only points at the catalogue (scenes reach the catalogue through it).
class ShopItemsContainer
{
public:
    ShopItems* shopItems = nullptr;
};

/// The shop's fixed texts.
class ShopItemsLocalization
{
public:
    static constexpr const char* SHOP_GUI_SELECTED = "Shop/Gui/selected";
    static constexpr const char* SHOP_GUI_UNLCOKED = "Shop/Gui/Unlocked";

    /// "Unlocked " + display name + "!".
    static std::string GetUnlockedItemTopNotification(const ShopSingleItem& item);
    /// "Unlocked ".
    static std::string GetShopGUIUnlockedLocalized() { return "Unlocked "; }
    /// The item's achievement wording around its threshold, with "collected / threshold" when
    /// the achievement shows sums. Empty when the item's achievement does not exist.
    static std::string GetAchievementDescription(ShopItems& shopItems, const ShopSingleItem& item);
};

} // namespace vexlo
