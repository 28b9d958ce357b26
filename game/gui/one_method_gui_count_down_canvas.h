#pragma once
// OneMethodGUICountDownCanvas: a text above a number counting down whole seconds of real time
// (5, 4, 3, 2, 1); the screen hides when the duration ends, also while the game is frozen.

#include "engine/scene/component.h"
#include "engine/timer/timer.h"

#include <string>

namespace vx {
class Text;
}

namespace vexlo {

class ScaleUpDown;

class OneMethodGUICountDownCanvas : public vx::Behaviour
{
public:
    static inline OneMethodGUICountDownCanvas* instance = nullptr;
    vx::GameObject* canvasGameObject = nullptr;
    vx::Text* countDownNumberLabel = nullptr;
    vx::Text* countDownLabel = nullptr;
    bool dontDestroyOnLoad = true;
    ScaleUpDown* scaleUpDown = nullptr;
    bool autoDisableGameObject = true;
    vx::TimerHandle timerRef;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Keeps the label's current text.
    void ShowGUI(float duration, bool showCountDown);
    void ShowGUI(float duration, bool showCountDown, const std::string& text);
    void HideGUI();
};

} // namespace vexlo
