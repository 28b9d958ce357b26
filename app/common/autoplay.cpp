#include "app/common/autoplay.h"

#include "app/common/game_state_probe.h"
#include "app/common/script_input.h"
#include "engine/math/math.h"
#include "engine/sdk/sdk.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/om_gui_vexlo_second_chance.h"
#include "game/gui/pause_manager_vexlo.h"
#include "game/core/managers_refs.h"
#include "game/levels/arcade_bridge_module.h"
#include "game/levels/arcade_ground_mover.h"
#include "game/levels/ground_3d_refs.h"
#include "game/levels/om_gui_vexlo_level_complete.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"
#include "game/replay_view/how_i_died_view.h"

namespace vexlo::app {
namespace {

constexpr int kBotFinger = 9;
constexpr double kDecisionInterval = 0.25;
/// How long the bot looks at a screen before pressing, like a person reading it.
constexpr double kMenuDelay = 1.0;
constexpr double kSecondChanceDelay = 1.2;
constexpr double kLossDelay = 1.5;
constexpr double kPauseDelay = 0.5;
constexpr double kLevelCompleteDelay = 1.5;

// An open bridge out of a won level: where it leaves the arena and where it ends. False while
// the bridge is closed or the levels mode is off.
bool OpenBridge(vx::Vector3& entrance, vx::Vector3& end)
{
    const ManagersRefs* refs = ManagersRefs::instance;
    const ArcadeBridgeModule* bridge = refs ? refs->arcadeBridgeModule : nullptr;
    const ArcadeGroundMover* mover = refs ? refs->arcadeGroundMover : nullptr;
    if (!bridge || !bridge->IsOpen() || !bridge->nextBridge || !mover || !mover->bridgeGround3DRefs ||
        !mover->bridgeGround3DRefs->topCenter)
        return false;
    entrance = bridge->nextBridge->transform().position();
    end = mover->bridgeGround3DRefs->topCenter->position();
    return true;
}

// Over an open bridge a person heads for the bridge: first to a point in line with it inside
// the arena, then straight along it into the next arena.
vx::Vector2 CrossBridgeDirection(const ArenaView& v, const vx::Vector3& entrance, const vx::Vector3& end)
{
    vx::Vector3 along = end - entrance;
    along.y = 0;
    const float length = along.magnitude();
    along = along / length;
    vx::Vector3 rel = v.head - entrance;
    rel.y = 0;
    const float ahead = vx::Vector3::Dot(rel, along);
    const vx::Vector3 side = rel - along * ahead;
    const bool inLine = side.magnitude() < 1.2f && ahead > -10.0f;
    const vx::Vector3 target = inLine ? end + along * 8.0f : entrance - along * 7.0f;
    vx::Vector3 want = target - v.head;
    want.y = 0;
    return vx::Vector2(want.x, want.z).normalized();
}

// The direction the bot wants in the ground plane: toward the nearest orb, away from other
// snakes' bodies close ahead, and back toward the middle when near the wall.
vx::Vector2 ChooseDirection(const ArenaView& v)
{
    vx::Vector3 want = v.heading;
    float best = 1e30f;
    for (const vx::Vector3& orb : v.orbs) {
        vx::Vector3 d = orb - v.head;
        float score = d.sqrMagnitude() * (vx::Vector3::Dot(d.normalized(), v.heading) > 0 ? 1.0f : 3.0f);
        if (score < best) {
            best = score;
            want = d.normalized();
        }
    }
    vx::Vector3 away;
    for (const vx::Vector3& p : v.dangers) {
        vx::Vector3 d = v.head - p;
        float dist = d.magnitude();
        if (dist < 0.01f || dist > 8) continue;
        away = away + d / (dist * dist);
    }
    if (away.sqrMagnitude() > 0) want = (want + away.normalized() * 3.0f).normalized();
    if (v.arenaRadius > 0) {
        vx::Vector3 fromCenter = v.head - v.arenaCenter;
        fromCenter.y = 0;
        if (fromCenter.magnitude() > v.arenaRadius * 0.8f) want = (-fromCenter).normalized();
    }
    return vx::Vector2(want.x, want.z).normalized();
}

// A "how I died" replay that a script opened over the loss screen.
bool HowIDiedReplayOpen()
{
    const HowIDiedView* view = vx::CurrentWorld().FindObjectOfType<HowIDiedView>();
    return view && view->IsOpen();
}

} // namespace

Autoplay::Screen Autoplay::CurrentScreen()
{
    if (vx::Sdk::IsAdvertShowing()) return Screen::Advert;
    if (PauseManagerVexlo::instance && PauseManagerVexlo::instance->IsPaused()) return Screen::Pause;
    if (OMGUI_Vexlo_SecondChance::instance && OMGUI_Vexlo_SecondChance::instance->IsShown())
        return Screen::SecondChance;
    if (OMGUI_Vexlo_LossScreenTapToRestart::instance && OMGUI_Vexlo_LossScreenTapToRestart::instance->IsShown())
        return Screen::Loss;
    if (OMGUI_Vexlo_LevelComplete::instance && OMGUI_Vexlo_LevelComplete::instance->IsShown())
        return Screen::LevelComplete;
    if (OMGuiVexloMainMenu::instance && OMGuiVexloMainMenu::instance->IsShown()) return Screen::Menu;
    const ArenaView v = LookAtArena(0);
    if (v.hasPlayer && v.playing && !v.playerDead) return Screen::Play;
    return Screen::None;
}

bool Autoplay::WatchSecondChance(int offer) const
{
    // A small integer hash of (seed, offer): no floating point, the same everywhere.
    uint32_t h = seed * 0x9E3779B1u + uint32_t(offer) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return ((h >> 16) & 1u) != 0;
}

void Autoplay::LiftFinger()
{
    if (!steering) return;
    ScriptInput::TouchUp(kBotFinger);
    steering = false;
}

void Autoplay::Step(double time, double)
{
    const Screen now = CurrentScreen();
    if (now != screen) {
        screen = now;
        screenSince = time;
        pressed = false;
    }
    if (now != Screen::Play) LiftFinger();
    const double shown = time - screenSince;
    switch (now) {
    case Screen::Play:
        Steer(time);
        return;
    case Screen::Menu:
        if (!pressed && shown >= kMenuDelay) pressed = ScriptInput::PressButton("PlayButton");
        return;
    case Screen::SecondChance:
        if (!pressed && shown >= kSecondChanceDelay) {
            pressed = ScriptInput::PressButton(WatchSecondChance(offers) ? "WatchAdButton" : "SkipButton");
            ++offers;
        }
        return;
    case Screen::Loss:
        // Like a person, the bot lets a replay someone opened play until it is closed.
        if (HowIDiedReplayOpen()) return;
        if (!pressed && shown >= kLossDelay) pressed = ScriptInput::PressButton("TapToRestartButton");
        return;
    case Screen::Pause:
        if (!pressed && shown >= kPauseDelay) pressed = ScriptInput::PressButton("ResumeButton");
        return;
    case Screen::LevelComplete:
        if (!pressed && shown >= kLevelCompleteDelay) pressed = ScriptInput::PressButton("TapToContinueButton");
        return;
    case Screen::Advert:
    case Screen::None:
        return;
    }
}

void Autoplay::Steer(double time)
{
    if (time < nextDecision && steering) return;
    nextDecision = time + kDecisionInterval;
    const ArenaView v = LookAtArena(25);

    float ax = 0, ay = 0, radius = 0;
    ScriptInput::JoystickAnchor(ax, ay, radius);
    vx::Vector3 entrance, end;
    vx::Vector2 dir = OpenBridge(entrance, end) ? CrossBridgeDirection(v, entrance, end) : ChooseDirection(v);
    if (!steering) {
        ScriptInput::TouchDown(kBotFinger, ax, ay);
        steering = true;
        lastX = ax;
        lastY = ay;
        return; // the stick appears under the finger first, then follows the drag
    }
    lastX = ax + dir.x * radius;
    lastY = ay + dir.y * radius;
    ScriptInput::TouchMove(kBotFinger, lastX, lastY);
}

} // namespace vexlo::app
