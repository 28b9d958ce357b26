#pragma once
// Command-line options of the `vexlo` binary, shared by the window and the headless runner.
// A wrong option or value is reported with what was wrong; the caller exits with status 2.

#include "engine/input/platform.h"
#include "engine/sdk/sdk.h"
#include "game/options/player_options.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexlo::app {

/// How the player's snake is steered when --steering is given.
enum class PlayerSteering { Joystick, Mouse, Arrows };

/// Extra fields of each state line, all off by default so plain dumps stay small.
struct DumpDetail
{
    bool bodies = false; // every body part's position
    bool orbs = false;   // every orb: position, level, free or dropped
    bool ai = false;     // each computer snake's brain state and turn rate
    bool events = false; // what happened since the previous line
    /// Numbers as the simulation holds them (text that reads back to the same bits) instead
    /// of three decimals: for comparing runs across builds and platforms.
    bool fullPrecision = false;
};

struct Options {
    bool headless = false;
    bool help = false;

    // How long the run lasts (headless, or the window with --screenshot).
    std::optional<int> frames;
    std::optional<double> seconds;
    uint32_t seed = 1;
    bool seedGiven = false;
    double dt = 1.0 / 60.0;
    bool dtGiven = false;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool screenGiven = false;
    /// The device kind the game believes it runs on (touch paths run headless on phones).
    std::optional<vx::Platform> platform;
    /// The device gives no haptic feedback, whatever hardware the front end finds.
    bool noHaptics = false;
    std::optional<PlayerSteering> steering;
    /// --shop-layout: true for the arrows, false for the grid of tiles (the scene's own default
    /// when not given).
    std::optional<bool> shopArrowsLayout;
    /// --color-vision: the palette's mode, chosen as on the settings screen (and kept).
    std::optional<ColorVisionMode> colorVision;

    // The simulated publisher SDK and settings.
    vx::SdkConfig sdk;
    std::vector<std::pair<std::string, bool>> remote;
    std::string saveDir;
    // Where a headless run's own clock starts: "now" (the wall clock) or a local date, so that
    // runs are reproducible down to the dates they save.
    std::string date = "2026-01-01T00:00:00";
    std::string language;

    // Scripted and automatic play.
    std::string scriptPath;
    bool autoplay = false;
    std::string dumpPath; // "-" is standard output
    int dumpEvery = 60;
    DumpDetail dumpDetail;

    // Replays.
    /// --record: the replay file this run writes; empty: none.
    std::string recordPath;
    /// --replay: the replay file this run plays back; empty: none.
    std::string replayPath;
    /// The window keeps the last game's replay as last.replay in the save folder.
    bool keepLastReplay = false;
    /// The options given that change play, each as "--name=value" (or "--name"): a replay
    /// keeps them so that its playback starts the same game.
    std::vector<std::string> playArgs;

    // Window front end.
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    std::string screenshotPath;
    bool quiet = false;
};

/// Parses argv; on failure returns false and sets `error` to a message naming the option.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);

/// The text of `vexlo --help`.
const char* HelpText();

} // namespace vexlo::app
