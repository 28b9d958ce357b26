/*
 * Fills two text columns with the stats and opens or closes their window through ShowGUIFor. Both
 * columns are built from the same rows, so line n of the captions belongs to line n of the values.
 * ShowGUI refreshes before showing; counts that change while the window is open appear after the
 * next Refresh.
 */
#include "game/stats/stats_screen.h"

#include "engine/ui/text.h"
#include "game/gui/show_gui_for.h"
#include "game/stats/player_stats_store.h"
#include "game/stats/stats_text.h"

namespace vexlo {

void StatsScreen::Awake()
{
    instance = this;
}

void StatsScreen::OnDestroy()
{
    // Another screen may have taken over `instance` in its own Awake, and that pointer must
    // survive this one's destruction.
    if (instance == this) instance = nullptr;
}

void StatsScreen::Refresh()
{
    StatsRow rows[kStatsRowCount];
    StatsRows(PlayerStatsStore::Current(), rows);
    std::string captions, values;
    for (int i = 0; i < kStatsRowCount; ++i) {
        if (i > 0) {
            captions += '\n';
            values += '\n';
        }
        captions += rows[i].caption;
        values += rows[i].value;
    }
    if (captionsLabel) captionsLabel->text = captions;
    if (valuesLabel) valuesLabel->text = values;
    if (noticeLabel) {
        const StatsRecordState state = PlayerStatsStore::State();
        noticeLabel->text = state == StatsRecordState::Newer ? "Saved stats are from a newer version: kept, not updated"
                            : state == StatsRecordState::Damaged ? "Saved stats could not be read: kept, not updated"
                                                                 : "";
    }
}

void StatsScreen::ShowGUI()
{
    Refresh();
    if (showGUIFor) showGUIFor->ShowGUI(kShowUntilHiddenShort, 0, false, false);
}

void StatsScreen::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

bool StatsScreen::IsShown() const
{
    return showGUIFor && showGUIFor->IsShown();
}

} // namespace vexlo
