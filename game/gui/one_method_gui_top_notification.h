#pragma once
// OneMethodGUITopNotification: the banner at the top of the screen with an icon and a text,
// 2 seconds by default. A new call replaces text and icon and restarts the full duration;
// nothing is queued.

#include "engine/scene/component.h"
#include "engine/timer/timer.h"

#include <string>

namespace vx {
class Image;
class Text;
class Transform;
} // namespace vx

namespace vexlo {

class ScaleUpDown;

class OneMethodGUITopNotification : public vx::Behaviour
{
public:
    static inline OneMethodGUITopNotification* instance = nullptr;
    static constexpr float kDefaultDuration = 2;
    vx::GameObject* canvasGameObject = nullptr;
    vx::Transform* panel = nullptr;
    vx::Image* iconImage = nullptr;
    std::string defaultIconSprite;
    /// What callers pass to show no icon.
    std::string emptySprite = "empty";
    vx::Text* label = nullptr;
    bool dontDestroyOnLoad = true;
    ScaleUpDown* scaleUpDown = nullptr;
    bool autoDisableGameObject = true;
    vx::TimerHandle timerRef;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// An empty icon selects defaultIconSprite; pass emptySprite for none.
    void ShowNotification(float duration, const std::string& iconSprite, const std::string& text);
    void ShowNotificationDefaultDuration(const std::string& iconSprite, const std::string& text);
    void HideNotification();
};

} // namespace vexlo
