#pragma once
// Loading screens. OneMethodGUILoadingCanvas has no timer: callers hide it, or the next
// scene-loaded or scene-unloaded notification does when asked to. OneMethodGUILoadingAdCanvas
// shows for a duration of real time. OMGuiLoadingMinTime stays at least its minimum duration
// and until a scene has finished loading.

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"

namespace vexlo {

class ScaleUpDown;
class ShowGUIFor;

class OneMethodGUILoadingCanvas : public vx::Behaviour
{
public:
    static inline OneMethodGUILoadingCanvas* instance = nullptr;
    vx::GameObject* canvasGameObject = nullptr;
    bool dontDestroyOnLoad = true;
    ScaleUpDown* scaleUpDown = nullptr;
    bool autoDisableGameObject = true;
    bool hideOnSceneLoadOrUnload = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowGUI() { ShowGUI(true); }
    void ShowGUI(bool hideOnSceneLoadOrUnloadFlag);
    void HideGUI();
    /// A scene was loaded or unloaded.
    void OnSceneNotification();

private:
    vx::ListenerId loadedListener = 0;
    vx::ListenerId unloadedListener = 0;
};

class OneMethodGUILoadingAdCanvas : public vx::Behaviour
{
public:
    static inline OneMethodGUILoadingAdCanvas* instance = nullptr;
    vx::GameObject* canvasGameObject = nullptr;
    bool dontDestroyOnLoad = true;
    ScaleUpDown* scaleUpDown = nullptr;
    bool autoDisableGameObject = true;
    vx::TimerHandle timerRef;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowGUI(float duration);
    void HideGUI();
};

class OMGuiLoadingMinTime : public vx::Behaviour
{
public:
    static inline OMGuiLoadingMinTime* instance = nullptr;
    ShowGUIFor* showGUIFor = nullptr;
    bool isSingleton = true;
    bool dontDestroyOnLoad = true;

    void Awake() override;
    void OnDestroy() override;

    /// Shown at least minDuration seconds of real time and until a scene has finished loading.
    void ShowGUI(float minDuration);
};

} // namespace vexlo
