/*
 * Turns the running game's objects into JSON for a dump, and into a small ArenaView for the bot.
 * Both entry points start from the ManagersRefs and GameStateManagerZarnik instances and read the
 * scene as it stands at the moment of the call, keeping nothing between calls. CollectGameState
 * walks the roster through SnakeLine, where scale, speed, positions and heading pass through Num,
 * so the detail setting decides their precision. LookAtArena leaves the numbers unrounded and
 * filters by distance from the local player's head instead.
 */
#include "app/common/game_state_probe.h"

#include "engine/render/mesh_renderer.h"
#include "game/menu_snake/menu_snake_black_body_module.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/skins/snake_skin_3d_model_head_refs.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skin_so.h"

#include "engine/scene/runtime.h"
#include "engine/math/portable_math.h"
#include "engine/storage/save_game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "game/ai/collect_energy_state.h"
#include "game/ai/move_forward_state.h"
#include "game/ai/simple_state_machine_zarnik.h"
#include "game/ai/snake_ai_module.h"
#include "game/ai/wander_state.h"
#include "game/core/game_state_manager_zarnik.h"
#include "game/core/managers_refs.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

#include <cmath>
#include <cstdint>

namespace vexlo::app {
namespace {

// Three decimals by default; the full mode keeps every bit (the dump's writer prints the
// shortest text that reads back to the same double).
double Num(double v, const DumpDetail& detail)
{
    // NaN and infinity go through untouched. In the default mode 1.23456 becomes round(1234.56) /
    // 1000 = 1.235, and an exact half is rounded away from zero.
    if (detail.fullPrecision || !std::isfinite(v)) return v;
    return std::round(v * 1000.0) / 1000.0;
}

// The switch has no default label, so a compiler that checks enum switches can point out a newly
// added state. A value without a case comes out as "?".
const char* StateName(GameStateEnumZarnik s)
{
    switch (s) {
    case GameStateEnumZarnik::waitingForFirstInput: return "waitingForFirstInput";
    case GameStateEnumZarnik::playing: return "playing";
    case GameStateEnumZarnik::paused: return "paused";
    case GameStateEnumZarnik::lost: return "lost";
    }
    return "?";
}

// Three bare numbers in braces make a JSON array, [x, y, z], because the elements are not pairs
// that start with a string.
nlohmann::ordered_json Point(const vx::Vector3& p, const DumpDetail& detail)
{
    return {Num(p.x, detail), Num(p.y, detail), Num(p.z, detail)};
}

// The brain's current state by the state objects it owns; "none" before its first state.
const char* BrainStateName(const SnakeAIModule& ai)
{
    // States are told apart by object identity: the machine's current pointer is compared with the
    // state objects the module holds. Each of those is cast to the interface type first, so that
    // both sides are addresses of the same base. A state object that is null cannot match, since
    // current is known to be set by then.
    const ISimpleStateZarnik* current =
        ai.simpleStateMachineZarnik ? ai.simpleStateMachineZarnik->currentState : nullptr;
    if (!current) return "none";
    if (current == static_cast<const ISimpleStateZarnik*>(ai.collectEnergyState)) return "CollectEnergy";
    if (current == static_cast<const ISimpleStateZarnik*>(ai.wanderState)) return "Wander";
    if (current == static_cast<const ISimpleStateZarnik*>(ai.moveForwardState)) return "MoveForward";
    return "other";
}

// Builds one roster entry. The modules are looked up once and tested at each use, so a snake that
// lacks some of them still gives the same basic keys, with a default or null as the value. Only
// "body" and "brain" depend on the detail setting.
nlohmann::ordered_json SnakeLine(const SnakeRefsCore& s, const DumpDetail& detail)
{
    nlohmann::ordered_json j;
    const IOPlayerData* data = s.ioPlayerData;
    const SnakeModule* module = s.snakeModule;
    j["name"] = data ? data->playerName : "";
    j["type"] = s.IsLocalPlayer() ? "LocalPlayer" : "AI";
    j["points"] = data ? data->GetPoints() : 0;
    j["length"] = module ? int(module->bodyParts.size()) : 0;
    // Without player data the scale falls back to 1, the neutral factor, where the other numbers
    // fall back to 0.
    j["scale"] = Num(data ? data->ScaleFake() : 1, detail);
    j["speed"] = Num(module ? module->BaseSpeed() : 0, detail);
    vx::Transform* head = module ? module->GetHead() : nullptr;
    if (head) {
        vx::Vector3 p = head->position();
        j["head"] = Point(p, detail);
        vx::Vector3 f = head->forward();
        // Taking x before z measures the angle from the +z axis towards +x: forward (0, 0, 1)
        // gives 0 and (1, 0, 0) gives 90. Atan2 returns -90 for (-1, 0, 0), and adding a full turn
        // makes that 270.
        double heading = vx::PortableMath::Atan2(double(f.x), double(f.z)) * 180.0 / 3.14159265358979323846;
        if (heading < 0) heading += 360;
        j["heading"] = Num(heading, detail);
    } else {
        // Null, not 0, marks a snake without a head, because 0 is a real heading and the origin a
        // real position.
        j["head"] = nullptr;
        j["heading"] = nullptr;
    }
    const SnakeDestroyerModule* destroyer = s.SnakeDestroyerModule;
    j["destroyed"] = destroyer ? destroyer->isDestroyed : false;
    j["invincible"] = destroyer ? destroyer->isInvincible : false;
    j["deaths"] = destroyer ? destroyer->deathCount : 0;
    j["kills"] = data ? data->KillCount() : 0;
    j["sizeLevel"] = data ? data->SizeLevel() : 0;
    j["boost"] = s.snakeController ? s.snakeController->doubleSpeedActive : false;
    const SnakeSkinModule* skin = s.snakeSkinModule;
    // Both branches are wrapped as JSON values because the conditional operator needs one common
    // type for an ID and a null.
    j["skin"] = skin && skin->selectedSkin ? nlohmann::ordered_json(skin->selectedSkin->skinID) : nlohmann::ordered_json(nullptr);
    if (detail.bodies) {
        nlohmann::ordered_json body = nlohmann::ordered_json::array();
        // With no module the array stays empty, so the key is there whenever bodies were asked
        // for.
        if (module)
            for (const vx::Transform* part : module->bodyParts)
                body.push_back(Point(part->position(), detail));
        j["body"] = body;
    }
    // The local player gets no "brain" key at all, while an AI snake without an AI module gets a
    // null one. A reader can tell the two cases apart.
    if (detail.ai && !s.IsLocalPlayer()) {
        const SnakeAIModule* ai = s.snakeAIModule;
        j["brain"] =
            ai ? nlohmann::ordered_json{{"state", BrainStateName(*ai)},
                                        {"enabled", ai->isActiveAndEnabled()},
                                        {"turnRate", Num(module ? module->GetTouchRotationSpeed() : 0, detail)}}
               : nlohmann::ordered_json(nullptr);
    }
    return j;
}

} // namespace

// Keys are written straight into the caller's object, replacing values already stored under the
// same names. The object type keeps insertion order, so the order of the statements here is the
// order of the keys in the dump.
void CollectGameState(nlohmann::ordered_json& s, const DumpDetail& detail)
{
    GameStateManagerZarnik* state = GameStateManagerZarnik::instance;
    s["gameState"] = state ? StateName(state->gameState) : nullptr;

    nlohmann::ordered_json snakes = nlohmann::ordered_json::array();
    ManagersRefs* refs = ManagersRefs::instance;
    const SnakeRefsCore* player = nullptr;
    if (refs) {
        for (SnakeRefsCore* snake : refs->snakesList) {
            if (!snake) continue;
            snakes.push_back(SnakeLine(*snake, detail));
            // The first local snake in the roster is kept as a fallback, in case refs->localPlayer
            // is not set. When it is set, it wins below. The choice decides whose points become
            // "score".
            if (snake->IsLocalPlayer() && !player) player = snake;
        }
        if (refs->localPlayer) player = refs->localPlayer;
    }
    s["snakes"] = snakes;
    // The "menuSnake" key is left out when there is no menu snake manager.
    if (const MenuSnakeManager* menu = refs ? refs->menuSnakeManager : nullptr) {
        const SnakeRefsCore* snake = menu->snakeRefsCore;
        const SnakeSkinModule* skin = snake ? snake->snakeSkinModule : nullptr;
        const MenuSnakeBlackBodyModule* black = menu->menuSnakeBlackBodyModule;
        const SnakeSkin_3DModelHeadRefs* head = snake ? snake->snakeSkin_3DModelHeadRefs : nullptr;
        // The menu snake counts as black when its head renderer uses the module's own black
        // material. blackMaterial is tested first, so a renderer without a material cannot match a
        // missing black one.
        const bool isBlack = black && black->blackMaterial && head && head->headMeshRenderer &&
                             head->headMeshRenderer->sharedMaterial() == black->blackMaterial;
        s["menuSnake"] = {{"shown", menu->menuSnake && menu->menuSnake->activeSelf()},
                          {"skin", skin && skin->selectedSkin ? nlohmann::ordered_json(skin->selectedSkin->skinID)
                                                              : nlohmann::ordered_json(nullptr)},
                          {"black", isBlack}};
    }
    if (refs && refs->playfieldCenter && refs->playfieldTopRight) {
        vx::Vector3 c = refs->playfieldCenter->position();
        // The radius is the horizontal distance from the centre marker to the corner marker. With
        // the centre at x = 10 and the corner at x = 60 it is 50, and fabs gives the same result
        // if the corner lies on the other side.
        vx::Vector3 corner = refs->playfieldTopRight->position() - c;
        s["arena"] = {{"center", Point(c, detail)}, {"radius", Num(std::fabs(corner.x), detail)}};
    }

    // Free orbs are the stocked ones the spawner counts; total includes dropped bodies.
    int total = 0;
    // The object search needs a current world, so without a runtime the total stays 0.
    if (vx::Runtime::HasCurrent()) {
        std::vector<EnergyModule*> orbs;
        vx::CurrentWorld().FindObjectsOfType<EnergyModule>(orbs);
        total = int(orbs.size());
    }
    EnergySpawnManager* spawner = refs ? refs->EnergySpawnManager : nullptr;
    s["orbs"] = {{"free", spawner ? spawner->EnergyCount() : 0}, {"total", total}};
    if (detail.orbs && vx::Runtime::HasCurrent()) {
        std::vector<EnergyModule*> orbs;
        vx::CurrentWorld().FindObjectsOfType<EnergyModule>(orbs);
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const EnergyModule* orb : orbs)
            list.push_back({{"at", Point(orb->transform().position(), detail)},
                            {"level", orb->energyLevel},
                            {"free", orb->affectsTotalCount}});
        // The list is added to the "orbs" object written above, so this has to come after that
        // assignment, which would otherwise replace it.
        s["orbs"]["list"] = list;
    }

    nlohmann::ordered_json screens = nlohmann::ordered_json::array();
    std::vector<vx::Canvas*> canvases;
    vx::Canvas::RootCanvasesInDrawOrder(canvases);
    std::vector<vx::VisibleText> texts;
    vx::UI::CollectVisibleTexts(texts);
    for (vx::Canvas* canvas : canvases) {
        nlohmann::ordered_json screen;
        screen["name"] = canvas->gameObject().name();
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // Texts are matched to a canvas by the name of its object. Inside a screen they keep the
        // order in which they were collected, and a canvas without visible text still appears,
        // with an empty list.
        for (const vx::VisibleText& t : texts)
            if (t.canvasName == canvas->gameObject().name()) list.push_back(t.text);
        screen["texts"] = list;
        screens.push_back(screen);
    }
    s["screens"] = screens;

    s["score"] = player && player->ioPlayerData ? player->ioPlayerData->GetPoints() : 0;
    s["highScore"] = vx::SaveGame::LoadLong("OLHighScore", 0, 0, INT64_MAX);
}

// Gives back a default view, with hasPlayer false, unless the local player has a snake module and
// a head. Callers have to test hasPlayer before they use head or heading.
ArenaView LookAtArena(float radius)
{
    ArenaView v;
    ManagersRefs* refs = ManagersRefs::instance;
    if (!refs || !refs->localPlayer || !refs->localPlayer->snakeModule) return v;
    SnakeRefsCore& me = *refs->localPlayer;
    vx::Transform* head = me.snakeModule->GetHead();
    if (!head) return v;
    v.hasPlayer = true;
    v.playerDead = me.SnakeDestroyerModule && me.SnakeDestroyerModule->isDestroyed;
    GameStateManagerZarnik* state = GameStateManagerZarnik::instance;
    v.playing = state && state->gameState == GameStateEnumZarnik::playing;
    v.head = head->position();
    v.heading = head->forward();
    // Without both markers arenaRadius stays 0, which a caller has to read as unknown.
    if (refs->playfieldCenter && refs->playfieldTopRight) {
        v.arenaCenter = refs->playfieldCenter->position();
        vx::Vector3 corner = refs->playfieldTopRight->position() - v.arenaCenter;
        v.arenaRadius = std::fabs(corner.x);
    }
    if (radius <= 0) return v; // the caller only wants the player's state
    // Comparing squared distances saves a square root per object. For a radius of 10 the limit is
    // 100: an offset of (6, 0, 7) gives 85 and is kept, while (6, 0, 8) gives exactly 100 and is
    // left out.
    const float r2 = radius * radius;
    std::vector<EnergyModule*> orbs;
    vx::CurrentWorld().FindObjectsOfType<EnergyModule>(orbs);
    for (EnergyModule* orb : orbs) {
        vx::Vector3 p = orb->transform().position();
        if ((p - v.head).sqrMagnitude() < r2) v.orbs.push_back(p);
    }
    for (SnakeRefsCore* other : refs->snakesList) {
        if (!other || other == &me || !other->snakeModule) continue;
        // A destroyed snake may still be on the roster with its parts, so it is skipped here to
        // keep it out of the dangers.
        if (other->SnakeDestroyerModule && other->SnakeDestroyerModule->isDestroyed) continue;
        // Parts are tested one by one, so a long snake that is partly in range adds just its near
        // parts.
        for (vx::Transform* part : other->snakeModule->bodyParts) {
            vx::Vector3 p = part->position();
            if ((p - v.head).sqrMagnitude() < r2) v.dangers.push_back(p);
        }
    }
    return v;
}

} // namespace vexlo::app
