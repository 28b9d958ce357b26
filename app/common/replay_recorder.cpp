#include "app/common/replay_recorder.h"

#include "engine/sdk/sdk.h"
#include "engine/storage/file_io.h"
#include "engine/storage/storage.h"
#include "game/util/unified_date_time.h"

#include <cerrno>
#include <cstring>

namespace vexlo::app {

using nlohmann::json;

ReplayRecorder::~ReplayRecorder()
{
    Unhook();
    if (file) std::fclose(file);
}

bool ReplayRecorder::Open(const std::string& target, const std::vector<std::string>& args,
                          std::optional<uint64_t> clockStart, std::string& message)
{
    path = target;
    partPath = target + ".part";
    file = std::fopen(partPath.c_str(), "wb");
    if (!file) {
        message = "--record: cannot write " + partPath + ": " + std::strerror(errno);
        return false;
    }
    json files = json::object();
    for (const std::string& name : ReplayStoreFiles()) {
        std::string bytes, why;
        const std::string at = vx::storage_detail::JoinPath(vx::Storage::Directory(), name);
        if (vx::storage_detail::ReadWholeFile(at, bytes, why) == vx::storage_detail::ReadResult::Ok)
            files[name] = bytes;
        else
            files[name] = nullptr; // missing or unreadable: the game starts without it too
    }
    start = json{{"args", args}, {"files", std::move(files)}, {"clock", nullptr}};
    if (clockStart) {
        start["clock"] = *clockStart;
        lastReading = *clockStart;
    } else {
        // The window reads the wall clock: every reading the game makes is kept.
        vexlo::UnifiedDateTime::SetWallClockSource([this] {
            const uint64_t now = vexlo::UnifiedDateTime::ReadWallClock();
            if (!line.contains("w")) line["w"] = json::array();
            line["w"].push_back(int64_t(now - lastReading));
            lastReading = now;
            return now;
        });
    }
    vx::Input::SetFeedGate(this);
    vx::Sdk::SetRecordObserver([this](const json& entry) {
        const std::string call = entry.value("call", std::string());
        if (call.size() < 6 || call.compare(call.size() - 6, 6, "Result") != 0) return;
        if (!line.contains("ad")) line["ad"] = json::array();
        line["ad"].push_back(entry);
    });
    return true;
}

void ReplayRecorder::SetStartDevice(const ReplayDevice& device)
{
    device_ = device;
    start["device"] = EncodeReplayDevice(device);
    Write(writer.Header(ReplayBuildId(), ReplayDataHash()));
    Write(writer.Line(start));
    start = json();
}

void ReplayRecorder::Unhook()
{
    if (!file) return;
    vx::Input::SetFeedGate(nullptr);
    vexlo::UnifiedDateTime::SetWallClockSource({});
    vx::Sdk::SetRecordObserver({});
}

bool ReplayRecorder::Admit(const vx::FedInput& event)
{
    ReplayEvent e;
    e.input = event;
    pendingInput.push_back(EncodeReplayEvent(e));
    return true;
}

void ReplayRecorder::Clicked(const std::string& name)
{
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Click;
    e.name = name;
    pendingInput.push_back(EncodeReplayEvent(e));
}

void ReplayRecorder::Paused()
{
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Pause;
    pendingInput.push_back(EncodeReplayEvent(e));
}

void ReplayRecorder::BeforeFrame(int frame, double dt, const ReplayDevice& device, bool dumpNow)
{
    lineFrame = frame;
    if (!pendingInput.empty()) {
        line["in"] = std::move(pendingInput);
        pendingInput = json::array();
    }
    if (dt != lastDt) line["dt"] = lastDt = dt;
    if (device != device_) line["device"] = EncodeReplayDevice(device_ = device);
    if (dumpNow) line["dump"] = 1;
}

void ReplayRecorder::AfterFrame()
{
    if (line.empty() || !file) return;
    json out = json::object();
    out["d"] = lineFrame - lastWrittenFrame;
    for (auto it = line.begin(); it != line.end(); ++it)
        out[it.key()] = std::move(it.value());
    lastWrittenFrame = lineFrame;
    line = json::object();
    Write(writer.Line(out));
}

void ReplayRecorder::Write(const std::string& text)
{
    if (!file || !error.empty()) return;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size())
        error = "--record: cannot write " + partPath + ": " + std::strerror(errno);
}

bool ReplayRecorder::Finish(int frames, std::string& message)
{
    if (finished) return error.empty();
    finished = true;
    // What comes after the last frame (the closing save's clock readings) changes no frame:
    // a replay plays those with the last reading.
    Unhook();
    Write(writer.Trailer(frames));
    if (file && std::fclose(file) != 0 && error.empty())
        error = "--record: cannot write " + partPath + ": " + std::strerror(errno);
    file = nullptr;
    if (error.empty() && std::rename(partPath.c_str(), path.c_str()) != 0)
        error = "--record: cannot rename " + partPath + " to " + path + ": " + std::strerror(errno);
    message = error;
    return error.empty();
}

} // namespace vexlo::app
