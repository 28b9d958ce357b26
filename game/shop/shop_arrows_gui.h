#pragma once
// The arrows layout of the shop: left/right arrows step through the catalogue (an unlocked skin
// reached this way is selected at once) and a panel explains the achievement of a locked skin.

#include "engine/event/event.h"
#include "engine/scene/component.h"

#include <string>

namespace vx {
class GameObject;
class Slider;
class Text;
} // namespace vx

namespace vexlo {

class OneMethodGUIButtonNotification;
class ShopArrowsAchievementModule;
class ShopItemsContainer;
class ShopSingleItem;

/// What the arrows layout's parts share.
class ShopArrowsGUIRefs : public vx::Behaviour
{
public:
    ShopItemsContainer* shopItemsContainer = nullptr;
    ShopArrowsAchievementModule* shopArrowsAchievementModule = nullptr;
    /// The main menu shop button's dot.
    OneMethodGUIButtonNotification* shopButtonNotification = nullptr;
};

/// The arrows hide at the catalogue's ends; reaching the skin that lit the shop button's dot
/// clears it. Disabling returns the cursor to the selected skin and hides the panel.
class ShopArrowsGUIManager : public vx::Behaviour
{
public:
    ShopArrowsGUIRefs* shopArrowsGUIRefs = nullptr;
    vx::GameObject* rightArrow = nullptr;
    vx::GameObject* leftArrow = nullptr;
    bool startWasCalled = false;
    /// The browsed skin's name (none: not shown).
    vx::Text* nameLabel = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateGUI();
    void RightArrowClickActions();
    void LeftArrowClickActions();

private:
    void BrowseSelected();
};

/// The locked skin's achievement: its description and the best progress toward it.
class ShopArrowsAchievementModule : public vx::Behaviour
{
public:
    ShopArrowsGUIRefs* shopArrowsGUIRefs = nullptr;
    vx::GameObject* achievementDescriptionGO = nullptr;
    vx::Text* achievementLabel = nullptr;
    vx::Slider* achievementSlider = nullptr;
    vx::Event<> OnShowedAchievementGUI;
    vx::Event<> OnHidedAchievementGUI;

    /// Label and slider (logged error and left as they were when the achievement is unknown),
    /// a squash of the panel, then shown.
    void ShowAchievement(ShopSingleItem* item);
    void HideAchievement();
    void SetAchievementLabel(const std::string& text);
    void SetAchievementSlider(float value);
};

} // namespace vexlo
