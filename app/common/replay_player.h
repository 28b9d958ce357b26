#pragma once
// ReplayPlayer: plays a replay file back into a session. Before each frame it feeds the
// recorded input (live input is held back meanwhile), applies the recorded screen and device
// and gives the frame time; the wall clock answers with the recorded readings, and each
// advert outcome the SDK decides is checked against the recorded one.

#include "app/common/replay_file.h"

#include <string>

namespace vexlo::app {

class ReplayPlayer : public vx::InputFeedGate
{
public:
    explicit ReplayPlayer(Replay replay);
    ~ReplayPlayer() override;
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    /// Hooks into input, the clock (when the recording read the wall clock) and the SDK.
    void Install();
    /// Applies the start's screen and device (just before the first scene loads).
    void ApplyStartDevice() const;

    /// Feeds frame `frame`'s recorded events and device; returns its frame time and sets
    /// `dumpNow` when the recording asked for a state line there.
    double BeforeFrame(int frame, bool& dumpNow);

    const Replay& replay() const { return data; }
    /// Where the game went another way than the recording (a build that is not
    /// deterministic), else empty.
    const std::string& Divergence() const { return divergence; }

    bool Admit(const vx::FedInput& event) override;

private:
    static void Apply(const ReplayDevice& device);

    Replay data;
    size_t nextFrame = 0;
    size_t nextReading = 0;
    size_t nextOutcome = 0;
    double dt = 0;
    int frameNow = 0;
    ReplayDevice device;
    bool feeding = false;
    bool installed = false;
    std::string divergence;
};

} // namespace vexlo::app
