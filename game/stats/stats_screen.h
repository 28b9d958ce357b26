#pragma once
// StatsScreen: the window that shows the player's stats, opened from the main menu.

#include "engine/scene/component.h"

namespace vx {
class Text;
}

namespace vexlo {

class ShowGUIFor;

/// Fills its captions and values from PlayerStatsStore each time it is shown, so it always
/// shows the stats as they are; with an unreadable saved record the notice says so.
class StatsScreen : public vx::Behaviour
{
public:
    static inline StatsScreen* instance = nullptr;

    ShowGUIFor* showGUIFor = nullptr;
    /// One caption per line, left column.
    vx::Text* captionsLabel = nullptr;
    /// One value per line, right column.
    vx::Text* valuesLabel = nullptr;
    /// Empty unless the saved stats could not be used.
    vx::Text* noticeLabel = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Refreshes the texts and shows the window until it is closed.
    void ShowGUI();
    void HideGUI();
    bool IsShown() const;
    /// Puts the current stats into the texts.
    void Refresh();
};

} // namespace vexlo
