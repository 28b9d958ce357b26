#pragma once
// MainMenuGUIVexlo: the main menu's controller: what happens when the menu is shown, when play
// is pressed (the game start), when the longer start is chosen, and the menu's other buttons.

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"

#include <string>

namespace vx {
class GameObject;
class Text;
} // namespace vx

namespace vexlo {

class ManagersRefs;
class OMGuiVexloMainMenu;
class RVButtonAnalyticsModule;

/// Lives on the main menu's object: enabled while the menu is up. While enabled it polls
/// (every startLongerCheckInterval s of real time) whether the longer-start button may show: a
/// rewarded video is available and 120 s of wall-clock time have passed since the menu was
/// first shown on this device.
class MainMenuGUIVexlo : public vx::Behaviour
{
public:
    static inline MainMenuGUIVexlo* instance = nullptr;
    static inline float startLongerCheckInterval = 0.1f;
    /// Play was pressed at least once since the application started (the first start counts down).
    static inline bool startWasPressed = false;
    static inline vx::Event<> StartButtonWasPressed;
    static constexpr const char* kCountdownTitle = "Ready?";

    bool isSimpleSingleton = true;
    ManagersRefs* managersRefs = nullptr;
    OMGuiVexloMainMenu* oMGuiVexloMainMenu = nullptr;
    vx::GameObject* startLongerButton = nullptr;
    /// Reports the longer-start button as shown ("BonusRVEnabled"); optional.
    RVButtonAnalyticsModule* startLongerAnalyticsModule = nullptr;
    vx::Text* holidayMessageLabel = nullptr;
    float START_LONGER_ONLY_SHOW_AFTER_SECONDS = 120;
    std::string START_LONGER_AFTER_ID = "StartLonger_PreTime";
    float countdownDuration = 3;
    bool hideTutorialOnCountdownEnd = false;
    bool startLongerEnoughTimePassed = true;
    bool isCustomDimensionSet = false;
    bool startWasCalled = false;
    vx::TimerHandle checkRewardedAdUpdateTimer;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The game start (the play button hides the menu first).
    void StartButtonActions();
    /// The longer-start button: a rewarded video, then a start with extra points.
    void StartLongerButtonActions();
    void ShowShopButtonActions();
    void ShowCredits();
    void ShowLumaroSettingsPanel();
    /// The local player's name; stored with the next save.
    void SetPlayerName(const std::string& newName);
    void OnShowedAchievementGUI();
    void OnHidedAchievementGUI();
    /// Shows the longer-start button exactly while a video is available and enough time passed.
    void CheckRewardedAdUpdate();

    /// Write-only: reading gives "noGetter"; writing only records that it was set.
    std::string AICustomDimension() const { return "noGetter"; }
    void SetAICustomDimension(const std::string&) { isCustomDimensionSet = true; }

    std::string HolidayMessage() const;
    /// "." clears the label.
    void SetHolidayMessage(const std::string& message);

private:
    ManagersRefs* Refs() const;
    void CountdownEnded();
    vx::TimerHandle countdownTimer;
};

} // namespace vexlo
