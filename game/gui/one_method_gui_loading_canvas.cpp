/*
 * Shows and hides three loading screens, each reached through a static instance that Awake
 * registers and OnDestroy gives up. The first switches its canvas object on and off and, between
 * OnEnable and OnDisable, listens for scene changes, which hide it if the latest ShowGUI asked for
 * that. The second starts a timer with each show and hides when it ends. The third hands the whole
 * job to ShowGUIFor.
 */
#include "game/gui/one_method_gui_loading_canvas.h"

#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "game/gui/screen_registration.h"
#include "game/gui/screen_timer.h"
#include "game/gui/show_gui_for.h"
#include "game/util/scale_up_down.h"

namespace vexlo {

void OneMethodGUILoadingCanvas::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::First, true, ScreenSurvival::FlagRootOnly,
                              dontDestroyOnLoad);
}

void OneMethodGUILoadingCanvas::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OneMethodGUILoadingCanvas::Start()
{
    // The component's own object stands in when no canvas object is set.
    if (autoDisableGameObject) (canvasGameObject ? *canvasGameObject : gameObject()).SetActive(false);
}

void OneMethodGUILoadingCanvas::OnEnable()
{
    // A nonzero id means both listeners are in place, so a repeated enable does not subscribe
    // twice.
    if (!vx::Runtime::HasCurrent() || loadedListener) return;
    vx::SceneManager& scenes = vx::Runtime::Current().scenes();
    // Both lambdas hold a raw this, so OnDisable has to remove them by these ids before the
    // component goes away.
    loadedListener = scenes.sceneLoaded.Add([this](vx::Scene, vx::LoadSceneMode) { OnSceneNotification(); });
    unloadedListener = scenes.sceneUnloaded.Add([this](vx::Scene) { OnSceneNotification(); });
}

void OneMethodGUILoadingCanvas::OnDisable()
{
    if (loadedListener && vx::Runtime::HasCurrent()) {
        vx::SceneManager& scenes = vx::Runtime::Current().scenes();
        scenes.sceneLoaded.Remove(loadedListener);
        scenes.sceneUnloaded.Remove(unloadedListener);
    }
    // Cleared even when there is no runtime to remove from, so that the next OnEnable subscribes
    // again.
    loadedListener = unloadedListener = 0;
}

void OneMethodGUILoadingCanvas::ShowGUI(bool hideOnSceneLoadOrUnloadFlag)
{
    // Each show overwrites the flag: after ShowGUI(false) the screen stays up across scene changes
    // until HideGUI is called.
    hideOnSceneLoadOrUnload = hideOnSceneLoadOrUnloadFlag;
    if (canvasGameObject) canvasGameObject->SetActive(true);
    if (scaleUpDown) scaleUpDown->ResetScaleAndStartAnimation(1);
}

void OneMethodGUILoadingCanvas::HideGUI()
{
    if (canvasGameObject) canvasGameObject->SetActive(false);
}

void OneMethodGUILoadingCanvas::OnSceneNotification()
{
    if (hideOnSceneLoadOrUnload) HideGUI();
}

void OneMethodGUILoadingAdCanvas::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::First, true, ScreenSurvival::Flag,
                              dontDestroyOnLoad);
}

void OneMethodGUILoadingAdCanvas::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OneMethodGUILoadingAdCanvas::Start()
{
    if (autoDisableGameObject) (canvasGameObject ? *canvasGameObject : gameObject()).SetActive(false);
}

void OneMethodGUILoadingAdCanvas::ShowGUI(float duration)
{
    if (canvasGameObject) canvasGameObject->SetActive(true);
    if (scaleUpDown) scaleUpDown->ResetScaleAndStartAnimation(1);
    RestartScreenTimer(timerRef, duration, *this, [this] { HideGUI(); });
}

void OneMethodGUILoadingAdCanvas::HideGUI()
{
    if (canvasGameObject) canvasGameObject->SetActive(false);
}

void OMGuiLoadingMinTime::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::FirstIfSingleton, isSingleton,
                              ScreenSurvival::Always, dontDestroyOnLoad);
}

void OMGuiLoadingMinTime::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OMGuiLoadingMinTime::ShowGUI(float minDuration)
{
    // The 0 and false leave the countdown out.
    if (showGUIFor) showGUIFor->ShowGUI(minDuration, 0, false, true);
}

} // namespace vexlo
