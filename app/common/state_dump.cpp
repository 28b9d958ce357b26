/*
 * Builds one JSON object from the state probes and engine logs and writes it as a line to a file
 * or standard output. Open chooses the target, Write calls Collect and flushes the line, and Close
 * does the last check. Failures go through Fail, which keeps the first message; from then on Write
 * refuses to work and Close returns false.
 */
#include "app/common/state_dump.h"

#include "app/common/dump_events.h"
#include "app/common/fever_state_probe.h"
#include "app/common/game_state_probe.h"
#include "app/common/ground_skins_state_probe.h"
#include "app/common/hud_state_probe.h"
#include "app/common/items_state_probe.h"
#include "app/common/levels_state_probe.h"
#include "app/common/shop_state_probe.h"
#include "app/common/stats_state_probe.h"
#include "app/common/variants_state_probe.h"
#include "engine/audio/audio_system.h"
#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/sdk.h"
#include "engine/storage/printable_text.h"
#include "engine/time/time.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace vexlo::app {

bool StateDump::Open(const std::string& where, const DumpDetail& wanted, std::string& message)
{
    path = where;
    detail = wanted;
    if (path == "-") {
        // ownsFile stays false here, so Close flushes standard output but leaves it open for the
        // rest of the program.
        out = stdout;
        return true;
    }
    if (path.empty()) {
        message = "cannot write the state dump to '': no file name";
        return false;
    }
    out = std::fopen(path.c_str(), "wb");
    if (!out) {
        message = "cannot write the state dump to '" + vx::PrintableText(path) + "': " + std::strerror(errno);
        return false;
    }
    ownsFile = true;
    return true;
}

// A failure found here can no longer be read by anyone, so call Close first when the result
// matters.
StateDump::~StateDump()
{
    Close();
}

// Returns false so callers can return its result directly. A later failure does not replace the
// first message, and an errno of 0 is reported as EIO so the reason is never "success".
bool StateDump::Fail()
{
    if (error.empty())
        error = "cannot write the state dump to '" +
                (path == "-" ? std::string("standard output") : vx::PrintableText(path)) +
                "': " + std::strerror(errno != 0 ? errno : EIO);
    return false;
}

bool StateDump::Close()
{
    if (!out) return error.empty();
    // Cleared so that Fail cannot report a stale code from an earlier, unrelated call.
    errno = 0;
    bool flushed = std::fflush(out) == 0 && !std::ferror(out);
    if (!flushed) Fail();
    // The file is closed even when the flush failed; the flushed test only decides whether a close
    // error is reported as well.
    if (ownsFile && std::fclose(out) != 0 && flushed) Fail();
    out = nullptr;
    ownsFile = false;
    return error.empty();
}

nlohmann::ordered_json StateDump::Collect(const DumpDetail& detail)
{
    nlohmann::ordered_json s;
    s["frame"] = vx::Time::frameCount();
    const double time = double(vx::Time::State().time);
    // Rounds to milliseconds unless full precision is asked for: 1.23456 becomes 1.235.
    s["time"] = detail.fullPrecision ? time : std::round(time * 1000.0) / 1000.0;
    CollectGameState(s, detail);
    CollectHudState(s);
    CollectShopState(s);
    CollectLevelsState(s);
    CollectItemsState(s, detail);
    CollectFeverState(s);
    CollectGroundSkinsState(s);
    CollectVariantsState(s);
    CollectStatsState(s);
    s["objects"] = vx::Runtime::HasCurrent() ? vx::CurrentWorld().ObjectCount() : 0;
    nlohmann::ordered_json sdk = nlohmann::ordered_json::array();
    // Each entry passes through text because the log's JSON type differs from the ordered one used
    // here.
    for (const auto& call : vx::Sdk::TakeCalls()) sdk.push_back(nlohmann::ordered_json::parse(call.dump()));
    s["sdk"] = sdk;
    nlohmann::ordered_json haptics = nlohmann::ordered_json::array();
    for (vx::HapticKind k : vx::Haptics::TakeRecent()) haptics.push_back(vx::ToString(k));
    s["haptics"] = haptics;
    nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
    if (vx::Runtime::HasCurrent())
        for (const std::string& name : vx::AudioSystem::Current().TakeStartedClipNames()) sounds.push_back(name);
    s["sounds"] = sounds;
    s["errors"] = vx::Log::TakeErrors();
    return s;
}

bool StateDump::Write(DumpEvents* events)
{
    if (!error.empty()) return false;
    // A dump that was never opened, or is already closed, accepts the call and does nothing. The
    // events are not taken in that case.
    if (!out) return true;
    nlohmann::ordered_json state = Collect(detail);
    if (events) state["events"] = events->Take();
    std::string line = state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '\n';
    errno = 0;
    // The flush after each line makes a full disk show at this line, not at exit.
    if (std::fwrite(line.data(), 1, line.size(), out) != line.size() || std::fflush(out) != 0) return Fail();
    return true;
}

} // namespace vexlo::app
