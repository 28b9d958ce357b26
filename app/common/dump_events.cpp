#include "app/common/dump_events.h"

#include "engine/scene/scene_manager.h"
#include "game/core/game_events_zarnik.h"
#include "game/core/managers_refs.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo::app {
namespace {

std::string NameOf(const SnakeRefsCore* s)
{
    return s && s->ioPlayerData ? s->ioPlayerData->playerName : std::string();
}

float HeadDistanceSquared(const SnakeRefsCore* a, const SnakeRefsCore* b)
{
    const vx::Transform* ha = a && a->snakeModule ? a->snakeModule->GetHead() : nullptr;
    const vx::Transform* hb = b && b->snakeModule ? b->snakeModule->GetHead() : nullptr;
    if (!ha || !hb) return 3.0e38f;
    return (ha->position() - hb->position()).sqrMagnitude();
}

} // namespace

DumpEvents::~DumpEvents()
{
    if (scenes && sceneLoadedId) scenes->sceneLoaded.Remove(sceneLoadedId);
    // The hubs are replaced when a new runtime starts; removing an id they no longer hold is a no-op.
    if (flowIds.size() == 5) {
        GameEventsZarnik::StartGamePlay.Remove(flowIds[0]);
        GameEventsZarnik::LostGame.Remove(flowIds[1]);
        GameEventsZarnik::FreezeGame.Remove(flowIds[2]);
        GameEventsZarnik::UnfreezeGame.Remove(flowIds[3]);
        GameEventsZarnik::ResetLevelState.Remove(flowIds[4]);
    }
}

void DumpEvents::Listen(vx::SceneManager& sceneManager)
{
    scenes = &sceneManager;
    sceneLoadedId = scenes->sceneLoaded.Add([this](vx::Scene scene, vx::LoadSceneMode mode) {
        Add({{"frame", frame},
             {"type", "sceneLoaded"},
             {"scene", scene.name},
             {"buildIndex", scene.buildIndex},
             {"additive", mode == vx::LoadSceneMode::Additive}});
        last.clear(); // a new roster
    });
    auto flow = [this](const char* name) {
        return [this, name]() { Add({{"frame", frame}, {"type", "gameFlow"}, {"event", name}}); };
    };
    flowIds.push_back(GameEventsZarnik::StartGamePlay.Add(flow("StartGamePlay")));
    flowIds.push_back(GameEventsZarnik::LostGame.Add([this](int score) {
        Add({{"frame", frame}, {"type", "gameFlow"}, {"event", "LostGame"}, {"score", score}});
    }));
    flowIds.push_back(GameEventsZarnik::FreezeGame.Add(flow("FreezeGame")));
    flowIds.push_back(GameEventsZarnik::UnfreezeGame.Add(flow("UnfreezeGame")));
    flowIds.push_back(GameEventsZarnik::ResetLevelState.Add(flow("ResetLevelState")));
}

void DumpEvents::Add(nlohmann::ordered_json event)
{
    pending.push_back(std::move(event));
}

void DumpEvents::Observe(int frameNumber)
{
    ManagersRefs* refs = ManagersRefs::instance;
    if (!refs) return;
    // The scoreboard re-ranks the roster in place once a second: counters follow each snake in
    // the order first seen, not the live list's positions.
    const bool fresh = last.size() != refs->snakesList.size() || order.size() != refs->snakesList.size();
    if (fresh) {
        last.assign(refs->snakesList.size(), SnakeCounters{});
        order = refs->snakesList;
    }
    const std::vector<SnakeRefsCore*>& roster = order;
    killers.clear();
    victims.clear();
    respawned.clear();
    for (size_t i = 0; i < roster.size(); ++i) {
        const SnakeRefsCore* s = roster[i];
        SnakeCounters now;
        if (s && s->SnakeDestroyerModule) {
            now.deaths = s->SnakeDestroyerModule->deathCount;
            now.destroyed = s->SnakeDestroyerModule->isDestroyed;
        }
        if (s && s->ioPlayerData) {
            now.kills = s->ioPlayerData->KillCount();
            now.points = s->ioPlayerData->GetPoints();
        }
        SnakeCounters& before = last[i];
        if (!fresh) {
            for (int k = before.kills; k < now.kills; ++k)
                killers.push_back(int(i));
            if (now.deaths > before.deaths) victims.push_back(int(i));
            // A respawn clears the flag; a snake that died and respawned within one frame shows
            // as a death with a respawn at once.
            if ((before.destroyed && !now.destroyed) || (now.deaths > before.deaths && !now.destroyed))
                respawned.push_back(int(i));
            if (now.points > before.points && now.deaths == before.deaths)
                Add({{"frame", frameNumber},
                     {"type", "pickup"},
                     {"snake", NameOf(s)},
                     {"points", now.points - before.points}});
        }
        before = now;
    }
    // Each victim is paired with the credited killer whose head is nearest to it: the counters
    // alone cannot tell two kills of one frame apart.
    for (int v : victims) {
        int best = -1;
        float bestDistance = 0;
        for (size_t k = 0; k < killers.size(); ++k) {
            if (killers[k] < 0 || killers[k] == v) continue;
            float d = HeadDistanceSquared(roster[size_t(v)], roster[size_t(killers[k])]);
            if (best < 0 || d < bestDistance) {
                best = int(k);
                bestDistance = d;
            }
        }
        nlohmann::ordered_json death = {
            {"frame", frameNumber}, {"type", "death"}, {"victim", NameOf(roster[size_t(v)])}};
        if (best >= 0) {
            const SnakeRefsCore* killer = roster[size_t(killers[size_t(best)])];
            death["killer"] = NameOf(killer);
            death["cause"] = "hit a snake";
            Add(death);
            Add({{"frame", frameNumber},
                 {"type", "kill"},
                 {"killer", NameOf(killer)},
                 {"victim", NameOf(roster[size_t(v)])}});
            killers[size_t(best)] = -1;
        } else {
            death["killer"] = nullptr;
            death["cause"] = "no one credited";
            Add(death);
        }
    }
    for (int r : respawned)
        Add({{"frame", frameNumber}, {"type", "respawn"}, {"snake", NameOf(roster[size_t(r)])}});
    frame = frameNumber + 1; // flow events and loads heard from now on belong to the next frame
}

nlohmann::ordered_json DumpEvents::Take()
{
    nlohmann::ordered_json out = std::move(pending);
    pending = nlohmann::ordered_json::array();
    return out;
}

} // namespace vexlo::app
