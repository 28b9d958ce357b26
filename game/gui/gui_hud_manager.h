#pragma once
// GUIHudManager: switches the in-game HUD on when play starts and off on the way to the menu.

#include "engine/scene/component.h"

#include <vector>

namespace vx {
class GameObject;
}

namespace vexlo {

class ManagersRefs;

/// The HUD is the player's progress bar, the in-game scoreboard (unless a cohort removes it),
/// the levels-mode bar (when that mode is on), the in-game speed button's canvas and the extra
/// HUD objects of the scene (score labels, pause button).
class GUIHudManager : public vx::Behaviour
{
public:
    static inline bool includeLevelProgressBar = false;
    static inline bool includeInGameScoreboard = true;

    ManagersRefs* managersRefs = nullptr;
    /// Further HUD objects shown and hidden with the rest.
    std::vector<vx::GameObject*> extraHudObjects;

    /// The HUD starts hidden (the scene opens on the main menu).
    bool hideOnStart = true;

    void Start() override;
    void ShowHudGUI();
    void HideHudGUI();
    bool IsHudShown() const { return hudShown; }

private:
    bool hudShown = false;
};

} // namespace vexlo
