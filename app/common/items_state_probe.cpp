/*
 * Walks the current item manager's spawners and writes two arrays under "items": one entry for
 * each spawner, and one for each active item found in that spawner's pool. The pool is the source
 * of the item list, so a carried item and one on the ground are found the same way and differ only
 * in the keys they get. Times and coordinates go through one rounding helper, so the detail
 * setting decides their precision.
 */
#include "app/common/items_state_probe.h"

#include "engine/pool/pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/managers_refs.h"
#include "game/pickups/item_module_v2.h"
#include "game/pickups/item_refs.h"
#include "game/pickups/item_spawner.h"
#include "game/pickups/items_spawn_manager.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_refs_core.h"

#include <cmath>
#include <vector>

namespace vexlo::app {
namespace {

// Rounds to three decimals unless full precision is asked for: 1.23456 becomes 1235 / 1000 =
// 1.235. Infinities and NaN are returned unchanged.
double Num(double v, const DumpDetail& detail)
{
    if (detail.fullPrecision || !std::isfinite(v)) return v;
    return std::round(v * 1000.0) / 1000.0;
}

// The owner decides the shape of the entry: the carrier keys exist only in the "carried" state, so
// a reader must check "state" first.
nlohmann::ordered_json ItemState(const ItemModuleV2& item, const DumpDetail& detail)
{
    nlohmann::ordered_json s;
    s["type"] = item.itemRefs ? ToString(item.itemRefs->type) : "SpeedItem";
    const vx::Vector3 p = item.transform().position();
    if (item.owner) {
        s["state"] = "carried";
        s["carrier"] = item.owner->ioPlayerData ? item.owner->ioPlayerData->playerName : std::string();
        s["local"] = item.owner->IsLocalPlayer();
        s["part"] = item.carrierBodyPart ? item.carrierBodyPart->indexInArray : -1;
        s["timeLeft"] = Num(item.TimeLeft(), detail);
    } else {
        s["state"] = "ground";
    }
    s["position"] = {Num(p.x, detail), Num(p.z, detail)};
    s["pickups"] = item.pickupCount;
    s["drops"] = item.dropCount;
    s["expiries"] = item.expiryCount;
    return s;
}

} // namespace

void CollectItemsState(nlohmann::ordered_json& state, const DumpDetail& detail)
{
    ManagersRefs* refs = ManagersRefs::instance;
    const ItemsSpawnManager* manager = refs ? refs->itemsSpawnManager : nullptr;
    if (!manager) return;
    nlohmann::ordered_json spawners = nlohmann::ordered_json::array();
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    std::vector<vx::GameObject*> pooled;
    for (const ItemSpawner* spawner : manager->itemSpawnersList) {
        if (!spawner) continue;
        nlohmann::ordered_json s;
        s["count"] = spawner->spawnCount;
        s["spawned"] = spawner->spawnedTotal;
        // 0 also stands for "no spawn pending", so the value alone does not tell the two apart.
        s["nextSpawnIn"] = spawner->IsSpawnPending() ? Num(spawner->SecondsToSpawn(), detail) : 0.0;
        spawners.push_back(s);
        // Tested after the push, so a spawner without a template still has its entry in
        // "spawners".
        if (!spawner->itemTemplate) continue;
        pooled.clear();
        vx::Pool::GetPooled(*spawner->itemTemplate, pooled);
        for (const vx::GameObject* object : pooled) {
            if (!object->activeSelf()) continue;
            if (const auto* item = object->GetComponent<ItemModuleV2>())
                items.push_back(ItemState(*item, detail));
        }
    }
    nlohmann::ordered_json out;
    out["spawners"] = spawners;
    out["list"] = items;
    state["items"] = out;
}

} // namespace vexlo::app
