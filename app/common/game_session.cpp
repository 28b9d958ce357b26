#include "app/common/game_session.h"

#include "app/common/autoplay.h"
#include "app/common/dump_events.h"
#include "app/common/input_script.h"
#include "app/common/state_dump.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/localization/localization.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdk/sdk.h"
#include "engine/storage/storage.h"
#include "game/menu_snake/menu_snake_black_body_module.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/core/managers_refs.h"
#include "game/scenes/game_scenes.h"
#include "game/shop/om_gui_shop_items.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_refs_core.h"
#include "game/util/unified_date_time.h"

#include <sstream>

namespace vexlo::app {

GameSession::GameSession(Options options) : opts(std::move(options)) {}

GameSession::~GameSession() = default;

bool GameSession::Start(std::string& error)
{
    if (!opts.saveDir.empty()) vx::Storage::SetDirectory(opts.saveDir);
    // Headless runs keep their own date, moved on by simulated time: wall-clock rules (the
    // longer start's 120 s) follow the run, and the dates it saves are the same every run.
    if (opts.headless) {
        uint64_t start = 0;
        if (opts.date == "now" || !vexlo::UnifiedDateTime::ParseLocal(opts.date.c_str(), start))
            start = vexlo::UnifiedDateTime::ReadWallClock();
        vexlo::UnifiedDateTime::SetNow(start);
    }
    for (const auto& [key, value] : opts.remote) vx::RemoteSettings::Override(key, value);
    if (!opts.language.empty()) vx::Localization::SetLanguage(opts.language);
    if (opts.headless || opts.screenGiven) vx::Screen::SetSize(opts.screenWidth, opts.screenHeight);
    vx::Random::InitState(opts.seed);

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
    if (script) script->Step(frames, simulated, realDeltaSeconds, dumpNow);
    if (bot) bot->Step(simulated, realDeltaSeconds);
    rt->Frame(realDeltaSeconds);
    vexlo::UnifiedDateTime::Advance(realDeltaSeconds);
    ++frames;
    simulated += realDeltaSeconds;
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
    return failure.empty();
}

void GameSession::OnApplicationPause() { vexlo::OnApplicationPaused(); }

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
