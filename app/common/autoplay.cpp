#include "app/common/autoplay.h"

#include "app/common/game_state_probe.h"
#include "app/common/play_again_prompt.h"
#include "app/common/script_input.h"
#include "engine/math/math.h"

namespace vexlo::app {
namespace {

constexpr int kBotFinger = 9;
constexpr double kDecisionInterval = 0.25;
constexpr double kRestartDelay = 1.0;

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

} // namespace

void Autoplay::Step(double time, double)
{
    // The player's state every frame; the arena around it only when a decision is due.
    ArenaView v = LookAtArena(0);
    if (!v.hasPlayer) return;

    if (v.playerDead || !v.playing) {
        if (steering) {
            ScriptInput::TouchUp(kBotFinger);
            steering = false;
        }
        // Whatever screen is up after a death, the bot taps through it.
        if (deadSince < 0) deadSince = time;
        if (time - deadSince >= kRestartDelay) {
            if (v.playerDead)
                ScriptInput::PressButton(PlayAgainPrompt::kButtonName);
            else
                PlayAgainPrompt::PressPlay();
            deadSince = -1;
        }
        return;
    }
    deadSince = -1;
    if (time < nextDecision && steering) return;
    nextDecision = time + kDecisionInterval;
    v = LookAtArena(25);

    float ax = 0, ay = 0, radius = 0;
    ScriptInput::JoystickAnchor(ax, ay, radius);
    vx::Vector2 dir = ChooseDirection(v);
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
