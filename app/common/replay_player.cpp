/*
 * Plays a Replay back into the running game in place of live input, clock and device. Install
 * hooks the player into the input gate, the clock and the SDK's record observer. BeforeFrame must
 * then run before each frame, in order: it feeds that frame's events, sets the device and returns
 * the frame time. The first mismatch with the recording is kept in divergence, and playback goes
 * on.
 */
#include "app/common/replay_player.h"

#include "engine/haptics/haptics.h"
#include "engine/input/screen.h"
#include "engine/sdk/sdk.h"
#include "engine/ui/event_system.h"
#include "game/scenes/game_scenes.h"
#include "game/util/unified_date_time.h"

namespace vexlo::app {

using nlohmann::json;

// device copies from data, not from the moved-out parameter, so data has to be declared before
// device in the class.
ReplayPlayer::ReplayPlayer(Replay replay) : data(std::move(replay)), device(data.device) {}

ReplayPlayer::~ReplayPlayer()
{
    // The hooks hold this, so they must be cleared before the object goes. A player that was not
    // installed leaves them alone.
    if (!installed) return;
    vx::Input::SetFeedGate(nullptr);
    vexlo::UnifiedDateTime::SetWallClockSource({});
    vx::Sdk::SetRecordObserver({});
}

void ReplayPlayer::Install()
{
    installed = true;
    vx::Input::SetFeedGate(this);
    if (data.clockStart) {
        vexlo::UnifiedDateTime::SetNow(*data.clockStart);
    } else {
        vexlo::UnifiedDateTime::UseWallClock();
        vexlo::UnifiedDateTime::SetWallClockSource([this]() -> uint64_t {
            if (nextReading < data.wallReadings.size()) return data.wallReadings[nextReading++];
            // Past the recording (the closing save): the clock stands at its last reading.
            return data.wallReadings.empty() ? vexlo::UnifiedDateTime::FromLocal(2026, 1, 1, 0, 0, 0)
                                             : data.wallReadings.back();
        });
    }
    // Compares only calls whose name ends in Result, in order and as whole JSON entries. After the
    // first divergence it returns early, since later differences would only follow from that one.
    vx::Sdk::SetRecordObserver([this](const json& entry) {
        const std::string call = entry.value("call", std::string());
        if (call.size() < 6 || call.compare(call.size() - 6, 6, "Result") != 0 || !divergence.empty()) return;
        if (nextOutcome >= data.adOutcomes.size() || data.adOutcomes[nextOutcome] != entry)
            divergence =
                "the game went another way at frame " + std::to_string(frameNow) + ": the SDK decided " +
                entry.dump() + ", the recording has " +
                (nextOutcome < data.adOutcomes.size() ? data.adOutcomes[nextOutcome].dump() : "nothing");
        ++nextOutcome;
    });
}

void ReplayPlayer::Apply(const ReplayDevice& d)
{
    vx::Screen::SetSize(d.width, d.height);
    vx::Screen::SetDpi(d.dpi);
    vx::Input::SetPlatform(vx::Platform(d.platform));
    vx::Input::SetSimulateMouseWithTouches(d.simulateMouse);
    vx::Haptics::SetSupported(d.haptics);
    vx::Screen::SetSafeArea(d.safeArea);
}

void ReplayPlayer::ApplyStartDevice() const
{
    Apply(data.device);
}

// BeforeFrame raises feeding around its own event loop, so events arriving from elsewhere between
// frames are turned away.
bool ReplayPlayer::Admit(const vx::FedInput&)
{
    return feeding;
}

double ReplayPlayer::BeforeFrame(int frame, bool& dumpNow)
{
    frameNow = frame;
    dumpNow = false;
    // Only the next entry is tested, for equality. If the caller skipped frame 5 while an entry
    // for 5 was due, that entry would block all later ones.
    if (nextFrame < data.frames.size() && data.frames[nextFrame].frame == frame) {
        const ReplayFrame& f = data.frames[nextFrame++];
        dt = f.dt;
        dumpNow = f.dumpNow;
        if (f.device) device = *f.device;
        feeding = true;
        for (const ReplayEvent& e : f.events) {
            switch (e.kind) {
            case ReplayEvent::Kind::Input:
                switch (e.input.kind) {
                case vx::FedInput::Kind::Touch:
                    vx::Input::FeedTouch(e.input.id, e.input.position, e.input.phase);
                    break;
                case vx::FedInput::Kind::MouseMove:
                    vx::Input::FeedMouseMove(e.input.position);
                    break;
                case vx::FedInput::Kind::MouseButton:
                    vx::Input::FeedMouseButton(e.input.id, e.input.down);
                    break;
                case vx::FedInput::Kind::Key:
                    vx::Input::FeedKey(vx::KeyCode(e.input.id), e.input.down);
                    break;
                case vx::FedInput::Kind::Text:
                    vx::Input::FeedText(e.input.text);
                    break;
                }
                break;
            case ReplayEvent::Kind::Click:
                // The click stands first in the condition so that it still happens once a
                // divergence has been noted.
                if (!vx::EventSystem::ClickButtonByName(e.name) && divergence.empty())
                    divergence = "the game went another way at frame " + std::to_string(frame) +
                                 ": no active button named '" + e.name + "' to click";
                break;
            case ReplayEvent::Kind::Pause:
                vexlo::OnApplicationPaused();
                break;
            }
        }
        feeding = false;
    }
    // Every frame: a window resized during playback must not change the game's layout.
    Apply(device);
    return dt;
}

} // namespace vexlo::app
