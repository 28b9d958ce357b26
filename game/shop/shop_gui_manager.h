#pragma once
// The grid layout of the shop: ShopGUIManager (header, no-coins label, the tile layout tool) and
// ShopGUISingleItem (one tile per skin, addressed by catalogue index).

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"

#include <string>

namespace vx {
class GameObject;
class Image;
class Text;
class Transform;
struct Prefab;
} // namespace vx

namespace vexlo {

class OneMethodGUIButtonNotification;
class ShopItems;
class ShopItemsContainer;
class ShopSingleItem;

/// The grid's header shows the selected skin's name and, for the browsed skin, a select button
/// or a "selected" label. Header elements only change when headerButtonsEnabled.
class ShopGUIManager : public vx::Behaviour
{
public:
    static inline ShopGUIManager* instance = nullptr;
    vx::Text* noEnoughCoinsLabel = nullptr;
    ShopItemsContainer* shopItemsContainer = nullptr;
    bool closeShopOnItemSelect = true;
    bool showTopNotificationOnSelectingItem = false;
    bool headerButtonsEnabled = true;
    vx::GameObject* selectButton_InHeader = nullptr;
    vx::GameObject* selectedLabel_InHeader = nullptr;
    bool showAchievementDescriptionInHeader = false;
    bool autoDisplayItemNameInHeader = true;
    vx::Text* headerLabel = nullptr;
    vx::Transform* itemsParent = nullptr;
    const vx::Prefab* itemGUITemplate = nullptr;
    vx::TimerHandle disableNoEnoughCoinsLabelRoutine;
    /// The coin balance, refreshed with the header (none: not shown).
    vx::Text* coinsLabel = nullptr;
    /// Buys the browsed skin while it is locked; its caption names the price.
    vx::GameObject* buyButton_InHeader = nullptr;
    vx::Text* buyButtonCaption_InHeader = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    ShopItems* Catalogue() const;
    /// Header label shown with the browsed skin's name, or the selected one's when nothing is
    /// browsed (when autoDisplayItemNameInHeader), and the coin balance.
    void UpdateHeaderLabel();
    /// Only the name (at every browse event): the select button beside it acts on that skin.
    void RefreshHeaderName();
    /// The buy button shows while a locked skin is browsed.
    void RefreshHeaderBuyButton();
    void HideAllHeaderElements();
    void ShowHeaderLabel();
    void HideHaderLabel();
    void ShowHeaderSelectedLabel();
    void ShowHeaderSelectButton();
    void HideHeaderSelectButton();
    void ShowHeaderSelectButton_HideAllOthers();
    /// Selects the browsed skin (saved); closes the shop when closeShopOnItemSelect.
    void HeaderSelectButtonClickActions();
    /// Buys the browsed skin (saved) or shows the no-coins label for 2 seconds.
    void HeaderBuyButtonClickActions();
    void DisplayAchievementDescriptionInHeader(const std::string& description);
    /// Shows the label for `duration` seconds of game time (a new call restarts the wait).
    void ShowNoEnoughCoinsLabel(float duration);
    /// Creates one tile per enabled skin under itemsParent from itemGUITemplate.
    void EditorGenerateAllEnabledShopItems();
};

/// One tile: price, name and icon of the skin at `index`; exactly one of the buy, select and
/// selected buttons shows, and the highlight while the skin is browsed.
class ShopGUISingleItem : public vx::Behaviour
{
public:
    bool autoLoadItem = true;
    ShopItems* shopItems = nullptr;
    int index = 0;
    vx::Text* priceLabel = nullptr;
    vx::Text* nameLabel = nullptr;
    vx::GameObject* temporarySelectedGameObject = nullptr;
    vx::GameObject* buyButton = nullptr;
    vx::GameObject* selectButton = nullptr;
    vx::GameObject* selectedButton = nullptr;
    OneMethodGUIButtonNotification* buttonNotification = nullptr;
    vx::Image* circleBackground = nullptr;
    vx::Color backgroundSelectedColor = vx::Color(0, 1, 1, 1);
    vx::Color backgroundUnlockedColor = vx::Color(0, 1, 1, 1);
    vx::Color backgroundLockedColor = vx::Color(0.5f, 0.5f, 0.5f, 1);
    bool autoLoadShopIcon = true;
    vx::Image* itemImage = nullptr;
    ShopGUIManager* shopGUIManager = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateGUI();
    /// The skin at `index`; null (logged with the object's name) past the catalogue's end.
    ShopSingleItem* GetTargetItem();
    ShopSingleItem* GetShopItem() { return GetTargetItem(); }
    void TryBuyItem();
    void ShowAchievementDescriptionModal();
    void TemporarySelectThisItem();
    void SelectItem();
    void UnlockedItemClickActions();
    void LockedItemClickActions();
    void SelectedItemClickActions();
    /// The save key of a tile's new-skin dot.
    static std::string GetShopSingleItemNotificationButtonID(const std::string& itemUniqueSaveID);

private:
    void ClearDot();
};

} // namespace vexlo
