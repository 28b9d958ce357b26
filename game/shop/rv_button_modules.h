#pragma once
// Decorations of a rewarded-video button: the "shown with a video ready" analytics event and the
// spinner shown while no video is ready.

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string>

namespace vx {
class Button;
class GameObject;
class Text;
} // namespace vx

namespace vexlo {

/// Sends `buttonShownEventID` once per showing of its button: after `framesThreshold` frames
/// while enabled with a rewarded video available. Disabling (with resetLoggedEventOnDisable)
/// or ResetLoggedEventFlag arms it again.
class RVButtonAnalyticsModule : public vx::Behaviour
{
public:
    std::string buttonShownEventID;
    bool resetLoggedEventOnDisable = true;
    bool loggedEvent = false;
    int framesPassed = 0;
    int framesThreshold = 2;

    void Update() override;
    void OnDisable() override;
    void ResetLoggedEventFlag();
};

/// Mirrors video availability on its button every frame: available -> interactable, normal
/// label colour, spinner hidden and paused; not available -> the opposite. The spinner's
/// animation plays only while this component is enabled.
class RVButtonLoadingIconModule : public vx::Behaviour
{
public:
    vx::GameObject* buttonGO = nullptr;
    vx::Button* rvButton = nullptr;
    vx::GameObject* loadingIconGO = nullptr;
    /// A looping rotation of the spinner, paused while the spinner is hidden.
    vx::TweenHandle loadingIconAnimation;
    vx::Text* rvButtonLabel = nullptr;
    vx::Color rvLabelNormalColor = vx::Color(1, 1, 1, 1);
    vx::Color rvLabelDisabledColor = vx::Color(0.5f, 0.5f, 0.5f, 1);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void TryEnableRVButton(bool isInteractable);
};

/// Starts a forever-looping spin of `icon` (one turn a second, in real time) and returns it.
vx::TweenHandle StartSpinner(vx::GameObject& icon);

} // namespace vexlo
