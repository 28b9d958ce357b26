/*
 * Switches between the windows of the loss GUI and picks the second-chance or the loss window
 * after a loss. ShowScreen is the common path: it turns off the window held in activeWindow,
 * records the new one and scales it in. The didShowSecondChanceScreen flag is static and so shared
 * by all managers; the listeners added in OnEnable clear it.
 */
#include "game/gui/three_windows_gui_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "game/core/game_events_zarnik.h"
#include "game/gui/one_method_gui_loading_canvas.h"
#include "game/gui/one_method_vfx.h"
#include "game/services/ads_wrapper_zarnik.h"

namespace vexlo {

void ThreeWindowsGUIManager::Awake() { instance = this; }

void ThreeWindowsGUIManager::OnDestroy()
{
    // A newer manager may have replaced this one in its own Awake, and its registration must
    // survive.
    if (instance == this) instance = nullptr;
}

void ThreeWindowsGUIManager::OnEnable()
{
    if (vx::Runtime::HasCurrent())
        sceneLoadedListener = vx::Runtime::Current().scenes().sceneLoaded.Add(
            [](vx::Scene, vx::LoadSceneMode) { didShowSecondChanceScreen = false; }, this);
    resetListener = GameEventsZarnik::ResetLevelState.Add(
        [this] {
            didShowSecondChanceScreen = false;
            DisableActiveWindow();
        },
        this);
}

void ThreeWindowsGUIManager::OnDisable()
{
    if (sceneLoadedListener && vx::Runtime::HasCurrent())
        vx::Runtime::Current().scenes().sceneLoaded.Remove(sceneLoadedListener);
    sceneLoadedListener = 0;
    // This event does not belong to the runtime, so its removal needs no HasCurrent check.
    GameEventsZarnik::ResetLevelState.Remove(resetListener);
}

void ThreeWindowsGUIManager::ShowScreen(vx::GameObject* window)
{
    if (activeWindow) activeWindow->SetActive(false);
    activeWindow = window;
    if (window) OneMethodVFX::ShowObjectByScale(window->transform(), true);
}

void ThreeWindowsGUIManager::HideScreen(vx::GameObject* window)
{
    // Leaves activeWindow as it is, so if this was the active window, the next ShowScreen or
    // DisableActiveWindow still switches it off.
    if (window) OneMethodVFX::HideObjectByScale(window->transform(), true);
}

void ThreeWindowsGUIManager::DisableActiveWindow()
{
    if (activeWindow) activeWindow->SetActive(false);
    activeWindow = nullptr;
}

void ThreeWindowsGUIManager::ShowLossScreen()
{
    ShowScreen(lossScreen);
    ThreeWindowsEvents::LaunchShowedLossWindow();
}

void ThreeWindowsGUIManager::ShowHomeScreen() { ShowScreen(homeScreen); }

void ThreeWindowsGUIManager::ShowSecondChanceScreen() { ShowScreen(secondChanceScreen); }

bool ThreeWindowsGUIManager::IsRewardedAdLoaded() { return AdsWrapperZarnik::IsRewardedLoaded(); }

bool ThreeWindowsGUIManager::CanShowSecondChanceScreen()
{
    return !didShowSecondChanceScreen && IsRewardedAdLoaded();
}

bool ThreeWindowsGUIManager::ShowSecondChanceOrLossScreen()
{
    if (CanShowSecondChanceScreen()) {
        // Set as soon as the window is offered, so the next loss goes to the loss window even if
        // another rewarded ad has loaded by then.
        didShowSecondChanceScreen = true;
        ShowSecondChanceScreen();
        return true;
    }
    ShowLossScreen();
    return false;
}

void ThreeWindowsGUIManager::ShowLoadPanelAndRewardedAd()
{
    if (OneMethodGUILoadingAdCanvas::instance) OneMethodGUILoadingAdCanvas::instance->ShowGUI(kLoadingAdSeconds);
    // Requested as soon as ShowGUI returns, and also when there is no loading canvas to show.
    AdsWrapperZarnik::ShowRewarded();
}

} // namespace vexlo
