/*
 * Turns a running game into lines of JSON, one for each frame that has something to tell. Open
 * copies the store files and sets the hooks, SetStartDevice writes the header and start line, each
 * frame then runs between BeforeFrame and AfterFrame, and Finish writes the trailer and renames
 * the part file. Hooks and session calls only append to string buffers, which AfterFrame joins
 * into a line and empties. The first write error is kept; it stops later writes and makes Finish
 * fail.
 */
#include "app/common/replay_recorder.h"

#include "engine/sdk/sdk.h"
#include "engine/storage/file_io.h"
#include "engine/storage/storage.h"
#include "game/util/unified_date_time.h"

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstring>

namespace vexlo::app {

using nlohmann::json;

namespace {

// Sizes the buffers start with: a busy frame's line fits, so play does not grow them.
constexpr size_t kLineReserve = 4096;

// Appends a comma when `to` already holds an item.
void Separate(std::string& to)
{
    if (!to.empty()) to += ',';
}

// Numbers as text that reads back to the same double (a float widens exactly).
void AppendNumber(std::string& to, double value)
{
    char text[32];
    if (!std::isfinite(value)) value = 0; // JSON has no NaN or infinity
    // Seventeen significant digits are enough for a double to survive the trip through text: 0.1
    // becomes 0.10000000000000001, while 100 stays 100.
    std::snprintf(text, sizeof text, "%.17g", value);
    to += text;
}

void AppendWhole(std::string& to, long long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%lld", value);
    to += text;
}

// Writes the device as an array without keys, so the order is the format: width, height, dpi,
// platform, two booleans, then the safe area's x, y, width and height.
void AppendDevice(std::string& to, const ReplayDevice& d)
{
    to += '[';
    AppendWhole(to, d.width);
    to += ',';
    AppendWhole(to, d.height);
    to += ',';
    AppendNumber(to, d.dpi);
    to += ',';
    AppendWhole(to, d.platform);
    to += d.simulateMouse ? ",true" : ",false";
    to += d.haptics ? ",true" : ",false";
    for (float v : {d.safeArea.x, d.safeArea.y, d.safeArea.width, d.safeArea.height}) {
        to += ',';
        AppendNumber(to, v);
    }
    to += ']';
}

} // namespace

// Without a Finish call the recording stays under its .part name. The hooks go first, because they
// point at this object and would outlive it.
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
    for (std::string* buffer : {&pendingInput, &frameInput, &readings, &outcomes, &deviceItem, &out})
        buffer->reserve(kLineReserve);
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
            // Readings are stored as differences. lastReading starts at 0 here, so readings of
            // 5000, 5016 and 5010 become 5000,16,-6; the signed cast is what lets a clock set back
            // give a negative item.
            const uint64_t now = vexlo::UnifiedDateTime::ReadWallClock();
            Separate(readings);
            AppendWhole(readings, static_cast<long long>(now - lastReading));
            lastReading = now;
            return now;
        });
    }
    vx::Input::SetFeedGate(this);
    vx::Sdk::SetRecordObserver([this](const json& entry) {
        const std::string call = entry.value("call", std::string());
        // Only calls whose name ends in "Result" count as outcomes. The length test comes first,
        // since size() - 6 would wrap round for a shorter name.
        if (call.size() < 6 || call.compare(call.size() - 6, 6, "Result") != 0) return;
        Separate(outcomes);
        outcomes += entry.dump(-1, ' ', false, json::error_handler_t::replace);
    });
    return true;
}

void ReplayRecorder::SetStartDevice(const ReplayDevice& device)
{
    // BeforeFrame compares with the device kept here, so an unchanged first frame repeats no
    // device. Open must have run: it filled the start object, which is dropped after writing
    // together with its copies of the store files.
    device_ = device;
    start["device"] = EncodeReplayDevice(device);
    Write(writer.Header(ReplayBuildId(), ReplayDataHash()));
    const std::string startLine = writer.Line(start);
    Write(startLine);
    start = json();
}

// An open file marks the hooks as set, so this must run before file is cleared; after Finish, or
// when Open failed, it does nothing.
void ReplayRecorder::Unhook()
{
    if (!file) return;
    vx::Input::SetFeedGate(nullptr);
    vexlo::UnifiedDateTime::SetWallClockSource({});
    vx::Sdk::SetRecordObserver({});
}

// Adds one short array whose first item is a letter for the kind: a mouse move to 100, 200 gives
// ["m",100,200] and button 0 going down gives ["b",0,true]. Clicks and pauses return before the
// switch because their input member holds only defaults.
void ReplayRecorder::AppendEvent(const ReplayEvent& e)
{
    std::string& to = pendingInput;
    Separate(to);
    const vx::FedInput& in = e.input;
    if (e.kind == ReplayEvent::Kind::Click) {
        to += "[\"c\",";
        to += json(e.name).dump(-1, ' ', false, json::error_handler_t::replace);
        to += ']';
        return;
    }
    if (e.kind == ReplayEvent::Kind::Pause) {
        to += "[\"p\"]";
        return;
    }
    switch (in.kind) {
    case vx::FedInput::Kind::Touch:
        to += "[\"t\",";
        AppendWhole(to, in.id);
        to += ',';
        AppendNumber(to, in.position.x);
        to += ',';
        AppendNumber(to, in.position.y);
        to += ',';
        AppendWhole(to, int(in.phase));
        to += ']';
        break;
    case vx::FedInput::Kind::MouseMove:
        to += "[\"m\",";
        AppendNumber(to, in.position.x);
        to += ',';
        AppendNumber(to, in.position.y);
        to += ']';
        break;
    case vx::FedInput::Kind::MouseButton:
    case vx::FedInput::Kind::Key:
        to += in.kind == vx::FedInput::Kind::Key ? "[\"k\"," : "[\"b\",";
        AppendWhole(to, in.id);
        to += in.down ? ",true]" : ",false]";
        break;
    case vx::FedInput::Kind::Text:
        to += "[\"x\",";
        to += json(in.text).dump(-1, ' ', false, json::error_handler_t::replace);
        to += ']';
        break;
    }
}

// Only listens: returning true lets the input go on to the game.
bool ReplayRecorder::Admit(const vx::FedInput& event)
{
    ReplayEvent e;
    e.input.kind = event.kind;
    e.input.id = event.id;
    e.input.position = event.position;
    e.input.phase = event.phase;
    e.input.down = event.down;
    if (event.kind == vx::FedInput::Kind::Text) e.input.text = event.text; // typing only
    AppendEvent(e);
    return true;
}

void ReplayRecorder::Clicked(const std::string& name)
{
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Click;
    e.name = name;
    AppendEvent(e);
}

void ReplayRecorder::Paused()
{
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Pause;
    AppendEvent(e);
}

void ReplayRecorder::BeforeFrame(int frame, double dt, const ReplayDevice& device, bool dump)
{
    lineFrame = frame;
    // Input fed from here on belongs to the next frame. The clear drops whatever the old
    // frameInput still held, so AfterFrame has to run between two calls.
    frameInput.swap(pendingInput); // both keep their capacity
    pendingInput.clear();
    dtChanged = dt != lastDt;
    lastDt = dt;
    deviceItem.clear();
    if (device != device_) AppendDevice(deviceItem, device_ = device);
    dumpNow = dump;
}

void ReplayRecorder::AfterFrame()
{
    if (!file) return;
    if (!dtChanged && frameInput.empty() && readings.empty() && outcomes.empty() && deviceItem.empty() &&
        !dumpNow)
        return;
    out.clear();
    out += "{\"d\":";
    // The step counts from the last written frame, which starts at -1: frame 0 gives 1, and if
    // frames 1 to 4 are quiet and write no line, frame 5 gives 5.
    AppendWhole(out, lineFrame - lastWrittenFrame);
    if (dtChanged) {
        out += ",\"dt\":";
        AppendNumber(out, lastDt);
    }
    auto list = [&](const char* key, std::string& items) {
        if (items.empty()) return;
        out += ",\"";
        out += key;
        out += "\":[";
        out += items;
        out += ']';
        items.clear();
    };
    list("in", frameInput);
    list("w", readings);
    list("ad", outcomes);
    if (!deviceItem.empty()) {
        out += ",\"device\":";
        out += deviceItem;
        deviceItem.clear();
    }
    if (dumpNow) out += ",\"dump\":1";
    out += "}\n";
    dtChanged = dumpNow = false;
    lastWrittenFrame = lineFrame;
    writer.Count(out);
    Write(out);
}

void ReplayRecorder::Write(std::string_view text)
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
    // Only a recording without errors gets its final name; a failed one stays as the .part file.
    if (error.empty() && std::rename(partPath.c_str(), path.c_str()) != 0)
        error = "--record: cannot rename " + partPath + " to " + path + ": " + std::strerror(errno);
    message = error;
    return error.empty();
}

} // namespace vexlo::app
