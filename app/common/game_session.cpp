#include "app/common/game_session.h"

#include "app/common/autoplay.h"
#include "app/common/dump_events.h"
#include "app/common/input_script.h"
#include "app/common/replay_player.h"
#include "app/common/replay_recorder.h"
#include "app/common/script_input.h"
#include "app/common/state_dump.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/localization/localization.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdk/sdk.h"
#include "engine/storage/file_io.h"
#include "engine/storage/storage.h"
#include "game/menu_snake/menu_snake_black_body_module.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/core/managers_refs.h"
#include "game/scenes/game_scenes.h"
#include "game/shop/om_gui_shop_items.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_refs_core.h"
#include "game/util/unified_date_time.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vexlo::app {

GameSession::GameSession(Options options) : opts(std::move(options)) {}

namespace {

// The screen and device as the game sees them now.
ReplayDevice CurrentDevice()
{
    return {vx::Screen::width(), vx::Screen::height(), vx::Screen::dpi(), int(vx::Input::platform()),
            vx::Input::simulateMouseWithTouches(), vx::Haptics::IsSupported(), vx::Screen::safeArea()};
}

// Removes a folder of plain files (a playback's saves).
void RemoveFolder(const std::string& path)
{
    if (DIR* dir = ::opendir(path.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") ::unlink((path + "/" + name).c_str());
        }
        ::closedir(dir);
    }
    ::rmdir(path.c_str());
}

} // namespace

GameSession::~GameSession()
{
    player.reset();
    recorder.reset();
    ScriptInput::SetPressObserver({});
    if (!replaySaveDir.empty()) RemoveFolder(replaySaveDir);
}

bool GameSession::StartReplay(std::string& error)
{
    Replay replay;
    if (!LoadReplay(opts.replayPath, replay, error)) return false;
    std::vector<std::string> args{"vexlo"};
    args.insert(args.end(), replay.args.begin(), replay.args.end());
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    Options played;
    std::string why;
    if (!ParseOptions(int(argv.size()), argv.data(), played, why)) {
        error = "replay " + opts.replayPath + ": its options are not valid: " + why;
        return false;
    }
    // Only options that change play belong in a replay (each kept as one "--name=value"): never
    // a script, a file to write or a bot.
    if (played.playArgs.size() != replay.args.size()) {
        error = "replay " + opts.replayPath + ": its options hold one a replay does not keep";
        return false;
    }
    // What this run shows and writes stays as asked; the game is the recording's.
    played.headless = opts.headless;
    played.replayPath = opts.replayPath;
    played.dumpPath = opts.dumpPath;
    played.dumpEvery = opts.dumpEvery;
    played.dumpDetail = opts.dumpDetail;
    played.windowWidth = opts.windowWidth;
    played.windowHeight = opts.windowHeight;
    played.fullscreen = opts.fullscreen;
    played.screenshotPath = opts.screenshotPath;
    played.quiet = opts.quiet;
    played.frames = replay.endFrame > 0 ? std::optional<int>(replay.endFrame) : std::optional<int>(1);
    played.seconds.reset();
    // The player's own saves are never touched: the recording's start saves go to a fresh folder.
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/vexlo-replay-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        error = "replay " + opts.replayPath + ": cannot make a save folder in " + folder + ": " +
                std::strerror(errno);
        return false;
    }
    replaySaveDir = played.saveDir = folder;
    for (const auto& [name, bytes] : replay.files) {
        if (!bytes) continue;
        const std::string at = vx::storage_detail::JoinPath(folder, name);
        if (!vx::storage_detail::WriteFileAtomically(at, *bytes, why)) {
            error = "replay " + opts.replayPath + ": cannot stage its saves: " + why;
            return false;
        }
    }
    opts = std::move(played);
    player = std::make_unique<ReplayPlayer>(std::move(replay));
    return true;
}

bool GameSession::StartRecording(std::string& error)
{
    std::vector<std::string> args = opts.playArgs;
    // The language the system chose is part of the game: a playback elsewhere uses it too.
    if (opts.language.empty()) args.push_back("--lang=" + vx::Localization::CurrentLanguage());
    std::optional<uint64_t> clockStart;
    if (vexlo::UnifiedDateTime::IsSet()) clockStart = vexlo::UnifiedDateTime::Now();
    std::string path = opts.recordPath;
    const bool lastReplay = path.empty();
    if (lastReplay) {
        // A first start has no save folder yet: the stores make it on their first write.
        const std::string folder = vx::Storage::Directory();
        for (size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
            ::mkdir(folder.substr(0, slash).c_str(), 0755);
            if (slash == std::string::npos) break;
        }
        path = vx::storage_detail::JoinPath(folder, "last.replay");
    }
    recorder = std::make_unique<ReplayRecorder>();
    if (!recorder->Open(path, args, clockStart, error)) {
        recorder.reset();
        if (!lastReplay) return false;
        // Keeping the last game is a convenience: the game plays on without it.
        vx::Log::Warning("vexlo: no last.replay this time: " + error);
        error.clear();
        return true;
    }
    ScriptInput::SetPressObserver([this](const std::string& name) { recorder->Clicked(name); });
    return true;
}

bool GameSession::Start(std::string& error)
{
    if (!opts.replayPath.empty() && !StartReplay(error)) return false;
    if (!opts.saveDir.empty()) vx::Storage::SetDirectory(opts.saveDir);
    // Headless runs keep their own date, moved on by simulated time: wall-clock rules (the
    // longer start's 120 s) follow the run, and the dates it saves are the same every run.
    if (player) {
        player->Install();
    } else if (opts.headless) {
        uint64_t start = 0;
        if (opts.date == "now" || !vexlo::UnifiedDateTime::ParseLocal(opts.date.c_str(), start))
            start = vexlo::UnifiedDateTime::ReadWallClock();
        vexlo::UnifiedDateTime::SetNow(start);
    }
    for (const auto& [key, value] : opts.remote) vx::RemoteSettings::Override(key, value);
    if (!opts.language.empty()) vx::Localization::SetLanguage(opts.language);
    if (opts.headless || opts.screenGiven) vx::Screen::SetSize(opts.screenWidth, opts.screenHeight);
    vx::Random::InitState(opts.seed);
    if (!player && (!opts.recordPath.empty() || opts.keepLastReplay) && !StartRecording(error)) return false;

    if (!opts.scriptPath.empty()) {
        script = std::make_unique<InputScript>();
        if (!script->Load(opts.scriptPath, error)) return false;
    }
    if (!opts.dumpPath.empty()) {
        dump = std::make_unique<StateDump>();
        if (!dump->Open(opts.dumpPath, opts.dumpDetail, error)) return false;
    }
    if (opts.autoplay) bot = std::make_unique<Autoplay>(opts.seed);

    rt = std::make_unique<vx::Runtime>();
    if (opts.platform) vx::Input::SetPlatform(*opts.platform);
    // The recording device of headless runs; a windowed front end then asks its hardware.
    vx::Haptics::SetSupported(!opts.noHaptics);
    vx::Sdk::Configure(opts.sdk);
    if (!vexlo::RegisterScenes(rt->scenes(), error)) return false;
    if (opts.colorVision) {
        vexlo::PlayerOptions chosen = vexlo::PlayerOptionsStore::Current();
        chosen.colorVision = *opts.colorVision;
        // For this run only: the player's stored choice is theirs to change on the options screen.
        vexlo::PlayerOptionsStore::Apply(chosen);
    }
    if (dump && opts.dumpDetail.events) {
        events = std::make_unique<DumpEvents>();
        events->Listen(rt->scenes());
    }
    if (opts.steering)
        rt->scenes().sceneLoaded.Add([this](vx::Scene, vx::LoadSceneMode) { ApplySteering(); });
    if (opts.shopArrowsLayout)
        rt->scenes().sceneLoaded.Add([this](vx::Scene, vx::LoadSceneMode) {
            if (OMGUI_ShopItems::instance) OMGUI_ShopItems::instance->UseArrowsLayout(*opts.shopArrowsLayout);
            // The arrows menu shows locked skins on the menu snake as silhouettes.
            if (vexlo::ManagersRefs* refs = vexlo::ManagersRefs::instance)
                if (refs->menuSnakeManager && refs->menuSnakeManager->menuSnakeBlackBodyModule)
                    refs->menuSnakeManager->menuSnakeBlackBodyModule->blackSystemEnabled = *opts.shopArrowsLayout;
        });
    if (player) player->ApplyStartDevice();
    if (recorder) recorder->SetStartDevice(CurrentDevice());
    rt->scenes().LoadSceneNow(0);
    return true;
}

void GameSession::ApplySteering()
{
    ManagersRefs* refs = ManagersRefs::instance;
    if (!opts.steering || !refs || !refs->localPlayer || !refs->localPlayer->snakeController) return;
    MovementTypeEnum type = MovementTypeEnum::virtualJoystick;
    if (*opts.steering == PlayerSteering::Mouse) type = MovementTypeEnum::mouseRaycast;
    if (*opts.steering == PlayerSteering::Arrows) type = MovementTypeEnum::arrows;
    refs->localPlayer->snakeController->movementType = type;
}

void GameSession::Frame(double realDeltaSeconds)
{
    bool dumpNow = false;
    // A replay steps by its recorded frame times, whatever the front end measured.
    if (player) realDeltaSeconds = player->BeforeFrame(frames, dumpNow);
    if (script) script->Step(frames, simulated, realDeltaSeconds, dumpNow);
    if (bot) bot->Step(simulated, realDeltaSeconds);
    if (recorder) recorder->BeforeFrame(frames, realDeltaSeconds, CurrentDevice(), dumpNow);
    rt->Frame(realDeltaSeconds);
    vexlo::UnifiedDateTime::Advance(realDeltaSeconds);
    ++frames;
    simulated += realDeltaSeconds;
    if (recorder) {
        recorder->AfterFrame();
        if (!recorder->Error().empty() && failure.empty()) failure = recorder->Error();
    }
    if (player && !player->Divergence().empty() && failure.empty())
        failure = "replay " + opts.replayPath + ": " + player->Divergence();
    if (events) events->Observe(frames);
    if (dump && (dumpNow || frames % opts.dumpEvery == 0) && !Finished() && !dump->Write(events.get()))
        failure = dump->Error();
}

bool GameSession::Finished() const
{
    if (!failure.empty()) return true;
    if (opts.frames) return frames >= *opts.frames;
    if (opts.seconds) return simulated + 1e-9 >= *opts.seconds;
    return false;
}

bool GameSession::Finish()
{
    if (dump && failure.empty() && !(dump->Write(events.get()) && dump->Close())) failure = dump->Error();
    vexlo::SaveAllOnExit();
    std::string error;
    if (recorder && !recorder->Finish(frames, error) && failure.empty()) failure = error;
    return failure.empty();
}

void GameSession::OnApplicationPause()
{
    // A replay pauses where the recording did, not when this window loses focus.
    if (player) return;
    if (recorder) recorder->Paused();
    vexlo::OnApplicationPaused();
}

std::string GameSession::Summary(double wallSeconds) const
{
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << "vexlo: " << frames << " frames, " << simulated << " simulated s, " << wallSeconds << " s wall\n";
    nlohmann::ordered_json state = StateDump::Collect();
    if (state.contains("snakes")) {
        std::vector<std::pair<long long, std::string>> board;
        for (const auto& s : state["snakes"])
            board.emplace_back(s.value("points", 0LL), s.value("name", std::string("?")) +
                                                             (s.value("type", "") == "LocalPlayer" ? " (you)" : ""));
        std::stable_sort(board.begin(), board.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        int rank = 1;
        for (const auto& [points, name] : board) {
            out << "  " << rank++ << ". " << name << "  " << points << "\n";
            if (rank > 10) break;
        }
    }
    return out.str();
}

} // namespace vexlo::app
