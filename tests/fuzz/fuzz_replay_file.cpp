// Feeds arbitrary replay files to the replay reader, twice: as they are (the checksum and the
// version refuse nearly all), and with this build's header and a fresh checksum, so the lines
// themselves are read. A refusal names what was wrong; an accepted replay holds only frames in
// order before its end, frame times from 0 to 1 second and events in range.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/common/replay_file.h"

namespace {

void Check(const std::string& text)
{
    vexlo::app::Replay replay;
    std::string error;
    if (!vexlo::app::ParseReplay(text, replay, error)) {
        if (error.empty()) std::abort();
        return;
    }
    int last = -1;
    for (const vexlo::app::ReplayFrame& f : replay.frames) {
        if (f.frame <= last || f.frame >= replay.endFrame || !(f.dt > 0 && f.dt <= 1)) std::abort();
        last = f.frame;
        for (const vexlo::app::ReplayEvent& e : f.events) {
            if (!std::isfinite(e.input.position.x) || !std::isfinite(e.input.position.y)) std::abort();
            if (e.input.id < 0 || e.input.id >= 1000 + 1) std::abort();
        }
    }
    if (replay.files.size() != vexlo::app::ReplayStoreFiles().size()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check(text);
    // The same lines under this build's header, with the end line's checksum made to match.
    const size_t firstEnd = text.find('\n');
    std::string body = nlohmann::json{{"vexlo_replay", vexlo::app::kReplayFormat},
                                      {"build", vexlo::app::ReplayBuildId()},
                                      {"data", vexlo::app::ReplayDataHash()}}
                           .dump() +
                       "\n" + (firstEnd == std::string::npos ? std::string() : text.substr(firstEnd + 1));
    if (!body.empty() && body.back() != '\n') body += '\n';
    char trailer[64];
    std::snprintf(trailer, sizeof trailer, "{\"end\":%d,\"crc\":\"%08x\"}\n", int(size % 100000),
                  unsigned(vexlo::app::Crc32(0, body.data(), body.size())));
    Check(body + trailer);
    return 0;
}
