#pragma once
// OMGuiCredits: the credits window, shown through ShowGUIFor; OMGuiButtonFuncs holds the button
// handler that opens it.

#include "engine/scene/component.h"

namespace vexlo {

class ShowGUIFor;

class OMGuiCredits : public vx::Behaviour
{
public:
    static inline OMGuiCredits* instance = nullptr;
    bool isSingleton = true;
    bool dontDestroyOnLoad = true;
    ShowGUIFor* showGUIFor = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// For 100000000 seconds (until hidden).
    void ShowGUI();
    void ShowGUI(float duration);
    void HideGUI();
};

/// Button handlers of the toolkit's screens.
class OMGuiButtonFuncs : public vx::Behaviour
{
public:
    /// Shows the credits when they exist.
    void ShowOMGuiCredits();
};

} // namespace vexlo
