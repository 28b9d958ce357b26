/*
 * Watches the local player each frame and, after a death, brings up a full-screen button that
 * starts play again. Step builds the canvas when it is first needed, times the wait and calls
 * Show; the button's handler hides the canvas and runs PressPlay. The canvas lives in the scene,
 * so it is held by handle.
 */
#include "app/common/play_again_prompt.h"

#include "app/common/game_state_probe.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/game_manager_vexlo.h"
#include "game/core/managers_refs.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo::app {
namespace {

constexpr double kShowAfter = 0.8; // let the death read before offering a restart
constexpr int kSortingOrder = 500;

} // namespace

void PlayAgainPrompt::PressPlay()
{
    ManagersRefs* refs = ManagersRefs::instance;
    if (!refs || !refs->localPlayer) return;
    if (refs->localPlayer->SnakeDestroyerModule) refs->localPlayer->SnakeDestroyerModule->LocalPlayerPlayButtonActions();
    if (refs->gameManagerVexlo) refs->gameManagerVexlo->LaunchStartGamePlay();
}

void PlayAgainPrompt::Build()
{
    vx::World& world = vx::CurrentWorld();
    vx::GameObject& canvas = vx::UI::CreateCanvas(world, "PlayAgainScreen", kSortingOrder);
    vx::Image& shade = vx::UI::CreateImage(kButtonName, canvas.transform());
    shade.color = vx::Color(0, 0, 0, 0.45f);
    auto& button = shade.gameObject().AddComponent<vx::Button>();
    // Clearing deadSince makes a player who is still dead at the next Step wait the full delay
    // again, instead of the prompt coming straight back.
    button.onClick.Add([this] {
        Show(false);
        deadSince = -1;
        PressPlay();
    });
    vx::Text& text = vx::UI::CreateText("PlayAgainText", shade.transform(), "Tap to play again");
    text.fontSize = 90;
    text.alignment = vx::TextAnchor::MiddleCenter;
    // The text lies over the shade and must not take the tap meant for the button.
    text.raycastTarget = false;
    root = canvas.transform().handle();
    built = true;
    canvas.SetActive(false);
}

void PlayAgainPrompt::Show(bool visible)
{
    shown = visible;
    if (auto* t = vx::CurrentWorld().Resolve<vx::Transform>(root)) t->gameObject().SetActive(visible);
}

void PlayAgainPrompt::Step(double time)
{
    ArenaView v = LookAtArena(0);
    if (!v.hasPlayer) return;
    // A scene load takes the prompt with it; build it again in the new scene.
    if (built && !vx::CurrentWorld().Resolve(root)) built = shown = false;
    if (!built) Build();
    if (!v.playerDead) {
        deadSince = -1;
        if (shown) Show(false);
        return;
    }
    // A negative deadSince means no death is being timed. First seen dead at 10.0, the player gets
    // the prompt at the first Step from 10.8 on.
    if (deadSince < 0) deadSince = time;
    if (!shown && time - deadSince >= kShowAfter) Show(true);
}

} // namespace vexlo::app
