#pragma once
// OneMethodGUIModalOK: a modal window with title, icon, description, an OK button and an
// optional countdown, shown for a duration of real time. The OK button runs the caller's action
// (and listeners set up in the scene); it does not hide the modal by itself.

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"
#include "game/gui/button_listeners.h"

#include <string>

namespace vx {
class Button;
class Image;
class Text;
class Transform;
} // namespace vx

namespace vexlo {

class ScaleUpDown;

class OneMethodGUIModalOK : public vx::Behaviour
{
public:
    static inline OneMethodGUIModalOK* instance = nullptr;
    vx::GameObject* canvasGameObject = nullptr;
    vx::Transform* panel = nullptr;
    vx::Text* titleLabel = nullptr;
    vx::Image* image = nullptr;
    vx::Text* descriptionLabel = nullptr;
    std::string defaultIconSprite;
    vx::Button* okButton = nullptr;
    vx::Text* countDownNumberLabel = nullptr;
    bool dontDestroyOnLoad = true;
    ScaleUpDown* scaleUpDown = nullptr;
    bool autoDisableGameObject = true;
    vx::TimerHandle timerRef;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Shows with an opaque white icon. An empty sprite selects defaultIconSprite.
    void ShowGUI(float duration, float countDownValueSeconds, bool showCountDown, const std::string& title,
                 const std::string& sprite, const std::string& description, ScreenAction okAction);
    void ShowGUI(float duration, float countDownValueSeconds, bool showCountDown, const std::string& title,
                 const std::string& sprite, const std::string& description, ScreenAction okAction,
                 const vx::Color& imageColor);
    void HideGUI();
};

} // namespace vexlo
