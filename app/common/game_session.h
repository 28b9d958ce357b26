#pragma once
// One run of the game for any front end: the runtime, the scenes, the simulated SDK, saves,
// the input script, the autoplay bot and the state dump, stepped one frame at a time. The
// window feeds real input and draws; the headless runner steps it with a fixed frame time.

#include "app/common/options.h"
#include "engine/scene/runtime.h"

#include <cstdio>
#include <memory>
#include <string>

namespace vexlo::app {

class InputScript;
class Autoplay;
class StateDump;
class DumpEvents;
class ReplayRecorder;
class ReplayPlayer;

class GameSession {
public:
    explicit GameSession(Options options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Sets up saves, the SDK, the screen and the seed, loads the boot scene. False with a
    /// message when an input (script file, data file, dump file) is broken.
    bool Start(std::string& error);

    /// Runs one frame of `realDeltaSeconds`: script commands due by now, the bot, the frame,
    /// then a state line when one is due.
    void Frame(double realDeltaSeconds);

    /// True once the run length from --frames / --seconds is reached, or the run failed.
    bool Finished() const;

    /// Writes the last state line and saves, as the game does when the app closes. False when
    /// the run failed (see Failure).
    bool Finish();

    /// Why the run stopped early (the state dump could not be written), else empty.
    const std::string& Failure() const { return failure; }

    /// The app lost focus or was minimised: a game being played pauses and progress is saved,
    /// as on a phone.
    void OnApplicationPause();

    /// Frames, simulated seconds, wall time and the scoreboard.
    std::string Summary(double wallSeconds) const;

    vx::Runtime& runtime() { return *rt; }
    const Options& options() const { return opts; }
    int framesRun() const { return frames; }

private:
    /// Gives the player's snake the --steering movement type once a scene has built it.
    void ApplySteering();
    /// --replay: reads the file and takes its options; a fresh save folder holds its saves.
    bool StartReplay(std::string& error);
    /// --record (or the window's last.replay): starts the recorder.
    bool StartRecording(std::string& error);

    Options opts;
    std::unique_ptr<vx::Runtime> rt;
    std::unique_ptr<InputScript> script;
    std::unique_ptr<Autoplay> bot;
    std::unique_ptr<StateDump> dump;
    std::unique_ptr<DumpEvents> events; // after rt: stops listening before the hubs go
    std::unique_ptr<ReplayRecorder> recorder;
    std::unique_ptr<ReplayPlayer> player;
    std::string replaySaveDir; // the playback's own save folder, removed at the end
    std::string failure;
    int frames = 0;
    double simulated = 0;
};

} // namespace vexlo::app
