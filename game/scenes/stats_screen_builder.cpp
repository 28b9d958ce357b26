/*
 * Builds the stats window once, hidden-or-shown control included, and hands back the component
 * that drives it. The labels are created empty and given to StatsScreen, which is the one to fill
 * them, so they must all be assigned before its first refresh.
 */
#include "game/scenes/stats_screen_builder.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scenes/ui_building.h"
#include "game/stats/stats_screen.h"
#include "game/stats/stats_text.h"

namespace vexlo {

using namespace ui_building;

StatsScreen& StatsScreenBuilder::Build(vx::World& world, const GameSceneValues& v)
{
    vx::GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "StatsCanvas", v.windowSortingOrder, canvas);
    vx::Image& window = Window(panel, {940, 1240}, v);
    PlacedLabel(window.transform(), "Title", "Stats", 64, vx::TextAnchor::MiddleCenter, v.hudTextColor, kTop,
                {860, 110}, {0, -90});
    // Eleven lines of 40-point text with room between them.
    const vx::Vector2 column(400, 11 * 68);
    auto& s = canvas->AddComponent<StatsScreen>();
    // The columns are 400 wide and centred 210 either side of the middle, covering -410 to -10 and
    // 10 to 410. Size, height, font size and line spacing must stay equal in both, or captions and
    // values stop lining up.
    s.captionsLabel = &PlacedLabel(window.transform(), "Captions", "", 40, vx::TextAnchor::MiddleLeft,
                                   v.hudTextColor, kCenter, column, {-210, 30});
    s.valuesLabel = &PlacedLabel(window.transform(), "Values", "", 40, vx::TextAnchor::MiddleRight, v.buttonColor,
                                 kCenter, column, {210, 30});
    // Rows far enough apart to read across from caption to value.
    s.captionsLabel->lineSpacing = s.valuesLabel->lineSpacing = 1.45f;
    s.noticeLabel = &PlacedLabel(window.transform(), "Notice", "", 30, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                                 kBottom, {860, 60}, {0, 200});
    // Labels overflow sideways by default; a long notice has to wrap within its 860 width instead.
    s.noticeLabel->horizontalOverflow = vx::HorizontalWrapMode::Wrap;
    s.showGUIFor = &AddShowGUIFor(*canvas, &window.transform(), nullptr, &Pulse(window.gameObject()));
    vx::Button& close = MakeButton(window.transform(), "StatsCloseButton", "Close", kBottom, {320, 110}, {0, 90}, v);
    close.onClick.Add([&s] { s.HideGUI(); });
    // Comes last because the labels have to be in place.
    s.Refresh();
    return s;
}

} // namespace vexlo
