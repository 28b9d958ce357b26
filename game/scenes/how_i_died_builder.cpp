/*
 * Assembles the death replay: a manager object with a recorder and a view, a full-screen canvas
 * for the view, and a button on the loss screen. The view is the centre: it reads from the
 * recorder, holds pointers to the labels, the drawing area and both roots, and its Open and Close
 * are what the two buttons call. Canvas and opening button start inactive, while the manager
 * object stays active.
 */
#include "game/scenes/how_i_died_builder.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/show_gui_for.h"
#include "game/replay_view/how_i_died_recorder.h"
#include "game/replay_view/how_i_died_view.h"
#include "game/scenes/ui_building.h"

namespace vexlo {

using vx::GameObject;
using namespace ui_building;

void HowIDiedBuilder::Build(vx::World& world, ManagersRefs& refs,
                            OMGUI_Vexlo_LossScreenTapToRestart& lossScreen, const GameSceneValues& v)
{
    GameObject& manager = world.CreateObject("HowIDiedManager");
    auto& recorder = manager.AddComponent<HowIDiedRecorder>();
    recorder.managersRefs = &refs;
    recorder.settings.bodyRadius = v.bodyRadius;
    auto& view = manager.AddComponent<HowIDiedView>();
    view.recorder = &recorder;
    view.lossScreen = &lossScreen;

    // Over the loss screen, under the pause window and the loading screen.
    GameObject* canvas = nullptr;
    // The helper returns the panel and hands the canvas back through its last argument. The shade
    // goes on the canvas itself, the labels and the close button on the panel.
    vx::Transform& panel = CanvasWithSafePanel(world, "HowIDiedCanvas", v.windowSortingOrder + 2, canvas);
    if (auto* scaler = canvas->GetComponent<vx::CanvasScaler>())
        scaler->screenMatchMode = vx::ScreenMatchMode::Expand;
    // The whole screen takes the pointers: nothing reaches the loss screen's tap-to-restart area.
    vx::Image& shade = vx::UI::CreateImage("HowIDiedShade", canvas->transform());
    shade.color = vx::Color(0.02f, 0.03f, 0.06f, 0.97f);
    shade.raycastTarget = true;
    // The shade is created after the panel, so it is moved to the first place among the siblings
    // to lie behind the panel's contents.
    shade.transform().SetSiblingIndex(0);
    PlacedLabel(panel, "HowIDiedTitle", HowIDiedView::kTitleText, 80, vx::TextAnchor::MiddleCenter,
                v.buttonColor, kTop, {1000, 120}, {0, -150});
    view.causeLabel = &PlacedLabel(panel, "HowIDiedCause", "", 44, vx::TextAnchor::MiddleCenter,
                                   v.hudTextColor, kTop, {1040, 80}, {0, -250});
    // Lets a long cause break inside the 1040 wide box instead of running out of it.
    view.causeLabel->horizontalOverflow = vx::HorizontalWrapMode::Wrap;
    vx::Image& area = Box(panel, "HowIDiedArena", kCenter, {1000, 1000}, {0, 40},
                          vx::Color(0.08f, 0.1f, 0.14f, 1), "panel");
    view.viewArea = area.gameObject().GetComponent<vx::RectTransform>();
    view.clockLabel = &PlacedLabel(panel, "HowIDiedClock", "", 44, vx::TextAnchor::MiddleCenter,
                                   v.hudTextColor, kBottom, {600, 70}, {0, 450});
    vx::Button& close = MakeButton(panel, "HowIDiedCloseButton", "Close", kBottom, {360, 110}, {0, 190}, v);
    // The capture refers to the component, not to the local name, so it holds after Build returns
    // for as long as the manager object lives.
    close.onClick.Add([&view] { view.Close(); });
    view.canvasObject = canvas;
    canvas->SetActive(false);

    // On the loss screen, between the kill count and "tap to restart"; it takes its own tap, so
    // the screen's tap-to-restart area under it does not hear it.
    vx::Transform& lossPanel = lossScreen.showGUIFor && lossScreen.showGUIFor->panel
                                   ? lossScreen.showGUIFor->panel->gameObject().transform()
                                   : lossScreen.gameObject().transform();
    // A loss screen without a panel takes the button on its own object.
    vx::Button& open =
        MakeButton(lossPanel, "HowIDiedButton", HowIDiedView::kTitleText, kCenter, {560, 120}, {0, -220}, v);
    open.onClick.Add([&view] { view.Open(); });
    // Hidden from the start; the view and recorder live on another object, so this does not stop
    // them.
    open.gameObject().SetActive(false);
    view.openButton = &open.gameObject();
}

} // namespace vexlo
