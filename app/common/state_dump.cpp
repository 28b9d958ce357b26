#include "app/common/state_dump.h"

#include "app/common/game_state_probe.h"
#include "app/common/hud_state_probe.h"
#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/sdk.h"
#include "engine/time/time.h"

#include <cmath>

namespace vexlo::app {

bool StateDump::Open(const std::string& path, std::string& error)
{
    if (path == "-") {
        out = stdout;
        return true;
    }
    out = std::fopen(path.c_str(), "wb");
    if (!out) {
        error = "cannot write the state dump to '" + path + "'";
        return false;
    }
    ownsFile = true;
    return true;
}

StateDump::~StateDump()
{
    if (ownsFile && out) std::fclose(out);
}

nlohmann::ordered_json StateDump::Collect()
{
    nlohmann::ordered_json s;
    s["frame"] = vx::Time::frameCount();
    s["time"] = std::round(double(vx::Time::State().time) * 1000.0) / 1000.0;
    CollectGameState(s);
    CollectHudState(s);
    s["objects"] = vx::Runtime::HasCurrent() ? vx::CurrentWorld().ObjectCount() : 0;
    nlohmann::ordered_json sdk = nlohmann::ordered_json::array();
    for (const auto& call : vx::Sdk::TakeCalls()) sdk.push_back(nlohmann::ordered_json::parse(call.dump()));
    s["sdk"] = sdk;
    nlohmann::ordered_json haptics = nlohmann::ordered_json::array();
    for (vx::HapticKind k : vx::Haptics::TakeRecent()) haptics.push_back(vx::ToString(k));
    s["haptics"] = haptics;
    s["errors"] = vx::Log::TakeErrors();
    return s;
}

void StateDump::Write()
{
    if (!out) return;
    std::string line = Collect().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
}

} // namespace vexlo::app
