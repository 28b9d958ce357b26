#pragma once
// ReplayRecorder: writes the game being played as a replay file (see replay_file.h) while it
// runs. It sees every input as it is fed, every wall-clock reading and every advert outcome
// through the engine's hooks; the session tells it about clicks, pauses and frames.

#include "app/common/replay_file.h"

#include <cstdio>
#include <optional>
#include <string>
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
    void Write(const std::string& text);
    void Unhook();

    std::string path;
    std::string partPath;
    std::FILE* file = nullptr;
    ReplayWriter writer;
    nlohmann::json start;
    nlohmann::json pendingInput = nlohmann::json::array();
    nlohmann::json line = nlohmann::json::object();
    int lineFrame = -1;
    int lastWrittenFrame = -1;
    double lastDt = 0;
    ReplayDevice device_;
    uint64_t lastReading = 0;
    std::string error;
    bool finished = false;
};

} // namespace vexlo::app
