#pragma once
// Replay files: one game's start and everything that reached it, as JSON lines.
//
//   {"vexlo_replay":1,"build":"0.1+1a2b3c4d5e6f","data":"<hash of the tables>"}  header
//   {"args":[...],"files":{...},"clock":R|null,"device":[...]}                   start
//   {"d":1,"dt":0.016,"in":[...],"w":[...],"ad":[...],"device":[...],"dump":1}   frames
//   {"end":3600,"crc":"89abcdef"}                                                trailer
//
// "args" are the options that change play, "files" the store files at the start (null when
// absent), "clock" the settable clock's start (null: the wall clock, whose readings follow),
// "device" [width, height, dpi, platform, touch drives mouse, can vibrate, safe x, y, w, h].
//
// A frame line exists only for a frame that had something; "d" is the frames since the
// previous frame line (the first counts from frame -1), and each key is there only when it
// has content: "dt" when the frame time changed, "in" the events that reached the game before
// the frame (["t",finger,x,y,phase] touch, ["m",x,y] pointer, ["b",button,down],
// ["k",key,down], ["x",text], ["c",button name] a click, ["p"] the app paused), "w" the wall
// clock's readings as differences in ticks from the previous one, "ad" the SDK's advert
// outcomes, "device" the screen and device when they changed, "dump" a state line asked for.
// The trailer's CRC-32 covers every byte before it, so a damaged or cut file is refused.

#include "engine/input/input.h"
#include "engine/math/rect.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexlo::app {

/// The format this build writes and reads.
constexpr int kReplayFormat = 1;
/// Files bigger than this are refused before they are read.
constexpr size_t kMaxReplayBytes = size_t(256) << 20;

/// The store files a replay keeps as they were at the start.
const std::vector<std::string>& ReplayStoreFiles();

/// The build id a replay records: the version and a hash of the sources that play.
std::string ReplayBuildId();
/// A hash of the game's data tables, which decide play as much as the code does.
std::string ReplayDataHash();

/// The screen and device as the game sees them.
struct ReplayDevice
{
    int width = 0;
    int height = 0;
    float dpi = 0;
    int platform = 0;
    bool simulateMouse = true;
    bool haptics = true; // the device can vibrate: the game then plays haptics
    vx::Rect safeArea;   // where the UI is laid out (a phone's notch is outside it)
    bool operator==(const ReplayDevice& o) const
    {
        return width == o.width && height == o.height && dpi == o.dpi && platform == o.platform &&
               simulateMouse == o.simulateMouse && haptics == o.haptics && safeArea.x == o.safeArea.x &&
               safeArea.y == o.safeArea.y && safeArea.width == o.safeArea.width &&
               safeArea.height == o.safeArea.height;
    }
    bool operator!=(const ReplayDevice& o) const { return !(*this == o); }
};

/// One thing that reached the game between two frames, in the order it came.
struct ReplayEvent
{
    enum class Kind { Input, Click, Pause } kind = Kind::Input;
    vx::FedInput input; // Kind::Input
    std::string name;   // Kind::Click: the button's object name
};

/// What a frame needs besides the game itself.
struct ReplayFrame
{
    int frame = 0;
    double dt = 0;
    std::vector<ReplayEvent> events;
    std::optional<ReplayDevice> device;
    bool dumpNow = false;
};

/// A whole replay as read back.
struct Replay
{
    std::string build;
    std::string dataHash;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::optional<std::string>>> files;
    std::optional<uint64_t> clockStart; // the settable clock's start; none: the wall clock
    ReplayDevice device;
    std::vector<ReplayFrame> frames; // only frames with something, in order
    std::vector<uint64_t> wallReadings;
    std::vector<nlohmann::json> adOutcomes;
    int endFrame = 0;
};

/// Writes replay lines and keeps the running checksum.
class ReplayWriter
{
public:
    /// The header, then the start line.
    std::string Header(const std::string& build, const std::string& dataHash);
    std::string Line(const nlohmann::json& line);
    /// Counts a line the caller wrote itself into the checksum.
    void Count(std::string_view text);
    /// The trailer: the frame count and the checksum of everything before it.
    std::string Trailer(int endFrame);

private:
    uint32_t crc = 0;
};

/// The device as the start line holds it.
nlohmann::json EncodeReplayDevice(const ReplayDevice& device);

/// CRC-32 (the zip polynomial) of `size` bytes, continuing from `crc`.
uint32_t Crc32(uint32_t crc, const char* data, size_t size);

/// Reads a replay's text. False with a message saying what was wrong: not a replay, cut
/// short, damaged (checksum), from another format or build, or a malformed line.
bool ParseReplay(const std::string& text, Replay& out, std::string& error);
/// Reads a replay file; the message names the file.
bool LoadReplay(const std::string& path, Replay& out, std::string& error);

} // namespace vexlo::app
