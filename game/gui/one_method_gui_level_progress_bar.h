#pragma once
// OneMethodGUILevelProgressBar: a horizontal bar toward a target with its percentage, the best
// percentage, two level labels and a kill counter. Labels are rewritten in place, so updating
// the bar on every gain allocates nothing once the texts have grown to size.

#include "engine/scene/component.h"

#include <string>

namespace vx {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace vx

namespace vexlo {

class ShowGUIFor;

class OneMethodGUILevelProgressBar : public vx::Behaviour
{
public:
    static inline OneMethodGUILevelProgressBar* instance = nullptr;
    bool isSimpleSingleton = true;
    bool dontDestroyOnLoad = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Text* currentLevelLabel = nullptr;
    vx::Text* nextLevelLabel = nullptr;
    vx::Slider* slider = nullptr;
    vx::Text* percentageLabel = nullptr;
    vx::Text* bestLabel = nullptr;
    std::string preBest = "Best ";
    vx::Image* progresBarImage = nullptr;
    vx::Image* progressBarImageBackground = nullptr;
    vx::RectTransform* sliderCanvas = nullptr;
    vx::RectTransform* skulParentRectTransform = nullptr;
    vx::RectTransform* killCountLabelRectTransform = nullptr;
    vx::GameObject* skullParent = nullptr;
    vx::Text* killCountLabel = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Until hidden.
    void ShowGUI();
    void ShowGUI(const std::string& currentLevelString, const std::string& nextLevelString, float sliderValue,
                 float bestValue);
    void ShowGUI(float duration, float countDownValueSeconds, bool showCountDown,
                 const std::string& currentLevelString, const std::string& nextLevelString, float sliderValue,
                 float bestValue);
    /// Bar value and percentage text.
    void UpdateProgressBar(float sliderValue);
    /// Also the best label: preBest followed by the best percentage.
    void UpdateProgressBar(float sliderValue, float bestValue);
    /// The ratio as a two-decimal percentage in the player's number culture ("12.34 %").
    static std::string GetValuePercentageString(float sliderValue);
    void UpdateKillCount(const std::string& killCountString);
    void HideGUI();
};

} // namespace vexlo
