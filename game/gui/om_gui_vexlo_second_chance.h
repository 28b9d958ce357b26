#pragma once
// OMGUI_Vexlo_SecondChance: "watch a video to continue?" after the player's death, with a heart
// emptying over the countdown. Watch, skip and the countdown's end each run their action and
// then, when asked, hide the screen; hiding stops the countdown.

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"
#include "game/gui/button_listeners.h"

namespace vx {
class Button;
class Image;
class Text;
} // namespace vx

namespace vexlo {

class ShowGUIFor;

/// Registration: overwrite; not kept across loads. The countdown runs in real time.
class OMGUI_Vexlo_SecondChance : public vx::Behaviour
{
public:
    static inline OMGUI_Vexlo_SecondChance* instance = nullptr;
    bool isSimpleSingleton = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Text* gameOverLabel = nullptr;
    vx::Image* heartImage = nullptr;
    vx::Button* watchAdButton = nullptr;
    vx::Button* skipButton = nullptr;
    vx::Text* watchAdLabel = nullptr;
    vx::Text* skipLabel = nullptr;
    vx::Event<> timerRunsOutEvent;
    vx::TimerHandle timer;

    void Awake() override;
    void OnDestroy() override;

    /// Shown for `duration` s with a countdown from `countDownValueSeconds`; each action runs
    /// before the automatic hide its flag asks for.
    void ShowGUI(float duration, float countDownValueSeconds, ScreenAction watchAdAction, ScreenAction skipAction,
                 ScreenAction timerRunsOutAction, bool watchAdActionAutoHide, bool skipActionAutoHide,
                 bool timerRunsOutActionAutoHides);
    /// Cancels the countdown, then hides.
    void HideGUI();
    bool IsShown() const;
};

} // namespace vexlo
