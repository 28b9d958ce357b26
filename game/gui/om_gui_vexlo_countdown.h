#pragma once
// OMGUI_Vexlo_Countdown: the "Ready?" overlay counting down over the first game of a run. An
// overlay only: it takes no pointers and play does not wait for it.

#include "engine/scene/component.h"

#include <string>

namespace vx {
class Text;
}

namespace vexlo {

class ShowGUIFor;

/// Registration: first, isSingleton; kept across loads when root.
class OMGUI_Vexlo_Countdown : public vx::Behaviour
{
public:
    static inline OMGUI_Vexlo_Countdown* instance = nullptr;
    bool isSingleton = true;
    bool dontDestroyOnLoad = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Text* titleLabel = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Shown for `duration` seconds of real time, counting down from `duration`.
    void ShowGUI(float duration, const std::string& title);
    void HideGUI();
};

} // namespace vexlo
