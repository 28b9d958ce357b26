#pragma once
// ReplayRecorder: writes the game being played as a replay file (see replay_file.h) while it
// runs. It sees every input as it is fed, every wall-clock reading and every advert outcome
// through the engine's hooks; the session tells it about clicks, pauses and frames. Lines are
// built in buffers kept from frame to frame, so steady play allocates nothing for them.

#include "app/common/replay_file.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexlo::app {

class ReplayRecorder : public vx::InputFeedGate
{
public:
    ReplayRecorder() = default;
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    /// Starts `path` (written as `path`.part and renamed when the game ends) with the options
    /// that change play, the store files as they are now and the clock's start (none: the
    /// wall clock, whose readings are kept), and hooks into input, clock and SDK. False with a
    /// message naming the file when it cannot be written.
    bool Open(const std::string& path, const std::vector<std::string>& args,
              std::optional<uint64_t> clockStart, std::string& error);
    /// The screen and device the first frame is laid out for (just before the first scene).
    void SetStartDevice(const ReplayDevice& device);

    /// A script or the bot clicked a button by name.
    void Clicked(const std::string& name);
    /// The app was paused (focus lost, minimised, hidden tab).
    void Paused();
    /// Frame `frame` is about to run with `dt`: what was fed since the previous one is its input.
    void BeforeFrame(int frame, double dt, const ReplayDevice& device, bool dumpNow);
    /// Frame done: its line is written when it holds anything.
    void AfterFrame();
    /// Writes the end line after `frames` frames and puts the file in place. False with a
    /// message when writing failed.
    bool Finish(int frames, std::string& error);
    /// A write failed during play, else empty.
    const std::string& Error() const { return error; }

    bool Admit(const vx::FedInput& event) override;

private:
    void Write(std::string_view text);
    void Unhook();
    /// Appends one event to the input since the previous frame.
    void AppendEvent(const ReplayEvent& event);

    std::string path;
    std::string partPath;
    std::FILE* file = nullptr;
    ReplayWriter writer;
    nlohmann::json start;
    // The pieces of the next line, comma-separated JSON items (no brackets).
    std::string pendingInput; // fed since the previous frame started
    std::string frameInput;   // this frame's
    std::string readings;     // wall-clock readings since the previous line
    std::string outcomes;     // advert outcomes since the previous line
    std::string deviceItem;   // this frame's device when it changed
    bool dtChanged = false;
    bool dumpNow = false;
    std::string out; // the line being written
    int lineFrame = -1;
    int lastWrittenFrame = -1;
    double lastDt = 0;
    ReplayDevice device_;
    uint64_t lastReading = 0;
    std::string error;
    bool finished = false;
};

} // namespace vexlo::app
