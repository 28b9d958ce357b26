#pragma once
// The toolkit's generic three-window loss GUI (loss, home, second chance), for scenes that wire
// it; this game's own loss flow uses its own screens. One window is up at a time; each pops in
// and out by scale.

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace vx {
class GameObject;
}

namespace vexlo {

/// Raised when the loss window came up.
struct ThreeWindowsEvents
{
    static inline vx::Event<> ShowedLossWindow;
    static void LaunchShowedLossWindow() { ShowedLossWindow.Raise(); }
};

/// Holds the loss window object (scene wiring).
class ThreeWindowsGUILossWindow : public vx::Behaviour
{
public:
    vx::GameObject* lossWindow = nullptr;
};

/// The last one created is `instance`. The second-chance window is offered once until the next
/// scene load or level reset, and only while the ads facade has a rewarded video loaded.
class ThreeWindowsGUIManager : public vx::Behaviour
{
public:
    static inline ThreeWindowsGUIManager* instance = nullptr;
    static inline bool didShowSecondChanceScreen = false;
    static constexpr float kLoadingAdSeconds = 1.2f;

    vx::GameObject* canvasGameObject = nullptr;
    vx::GameObject* lossScreen = nullptr;
    vx::GameObject* homeScreen = nullptr;
    vx::GameObject* secondChanceScreen = nullptr;
    vx::GameObject* activeWindow = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowLossScreen();
    void ShowHomeScreen();
    void ShowSecondChanceScreen();
    /// The second-chance window when it may show (true), else the loss window (false).
    bool ShowSecondChanceOrLossScreen();
    bool CanShowSecondChanceScreen();
    bool IsRewardedAdLoaded();
    /// The loading-advert screen for 1.2 s, then the ads facade's rewarded video.
    void ShowLoadPanelAndRewardedAd();
    /// Hides the active window, then pops `window` in as the active one.
    void ShowScreen(vx::GameObject* window);
    void HideScreen(vx::GameObject* window);
    void DisableActiveWindow();

private:
    vx::ListenerId sceneLoadedListener = 0;
    vx::ListenerId resetListener = 0;
};

} // namespace vexlo
