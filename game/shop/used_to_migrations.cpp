/*
 * Decides once whether a player counts as used to an earlier behaviour and applies the matching
 * one. UsedToModule and the turn-speed manager follow the same sequence in StartMine: when nothing
 * is stored under uniqueID, they derive the decision from the saved high score and save it, then
 * they load it and act on it. The module acts by raising one of two events, while the turn-speed
 * manager sets the speed itself. Both TryUsedTo methods only start their linked module. The
 * shop-skins manager stores no decision and instead repeats achievement updates at the player's
 * best progress.
 */
#include "game/shop/used_to_migrations.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/storage/save_game.h"
#include "engine/ui/canvas.h"
#include "game/core/managers_refs.h"
#include "game/score/ol_score_manager.h"
#include "game/score/progress_and_score_manager_vexlo.h"
#include "game/shop/shop_items.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/variants/ab_tests.h"

#include <cstdint>
#include <limits>

namespace vexlo {
namespace {

const std::string kStars = " *********************************";

} // namespace

// Writes to out only when the key holds a real boolean. Anything else, such as the number 1 or a
// missing key, returns false and leaves out as it was.
bool UsedToModuleData::FromJson(const nlohmann::json& json, UsedToModuleData& out)
{
    auto it = json.find("isPlayerUsedToOldValues");
    if (!json.is_object() || it == json.end() || !it->is_boolean()) return false;
    out.isPlayerUsedToOldValues = it->get<bool>();
    return true;
}

// Same contract as the module's version but under its own key, so an object holding only
// isPlayerUsedToOldValues is rejected here.
bool UsedToManager_PlayerTurnSpeed_Data::FromJson(const nlohmann::json& json, UsedToManager_PlayerTurnSpeed_Data& out)
{
    auto it = json.find("isPlayerUsedToOldSpeed");
    if (!json.is_object() || it == json.end() || !it->is_boolean()) return false;
    out.isPlayerUsedToOldSpeed = it->get<bool>();
    return true;
}

// The comparison is strict: a saved best of 1 still counts as a new player, while 2 counts as an
// old one.
bool UsedToModule::PlayerHasHighscore()
{
    // The saved best, read directly: the score keeper may not have loaded yet in this run.
    return vx::SaveGame::LoadLong(OLScoreManager::kHighScoreKey, 0, 0, std::numeric_limits<int64_t>::max()) > 1;
}

// The presence of the entry marks the decision as made, not its content, so a stored false also
// ends the first-run check.
bool UsedToModule::FirstRunOfScript() const { return !vx::SaveGame::Exists(uniqueID); }
void UsedToModule::LoadData() { data = vx::SaveGame::Load(uniqueID, data); }
void UsedToModule::SaveData() { vx::SaveGame::Save(uniqueID, data); }

void UsedToModule::StartMine()
{
    if (uniqueID == "NotSet") {
        vx::Log::Error("Unique id not set");
        vx::Log::Break();
    }
    if (FirstRunOfScript()) {
        vx::Log::Info(uniqueID + " - First run of script, will check if player has highscore" + kStars);
        data.isPlayerUsedToOldValues = PlayerHasHighscore();
        vx::Log::Info(uniqueID + (data.isPlayerUsedToOldValues
                                      ? " - have set player as used to old values ( old player )"
                                      : " - have set player as NOT used to the old values ( new player )") +
                      kStars);
        // Saved for both outcomes. Without this, a new player whose best rises from 0 to 40 would
        // be classed as an old one at the next start.
        SaveData();
    }
    LoadData();
    // Runs on every start and not just the first, so the chosen behaviour is applied again each
    // time from the stored decision.
    if (data.isPlayerUsedToOldValues) {
        usedToEvent.Raise();
        vx::Log::Info(uniqueID + " - player is used to old values, invoked UsedToEvent" + kStars);
    } else {
        notUsedToEvent.Raise();
        vx::Log::Info(uniqueID + " - player is not used to old values, invoked - NOT - UsedToEvent" + kStars);
    }
}

bool UsedToManager_PlayerTurnSpeed::FirstRunOfScript() const { return !vx::SaveGame::Exists(uniqueID); }
void UsedToManager_PlayerTurnSpeed::LoadData() { data = vx::SaveGame::Load(uniqueID, data); }
void UsedToManager_PlayerTurnSpeed::SaveData() { vx::SaveGame::Save(uniqueID, data); }

void UsedToManager_PlayerTurnSpeed::StartMine()
{
    if (FirstRunOfScript()) {
        vx::Log::Info("First run of script, will check if player has highscore");
        data.isPlayerUsedToOldSpeed = PlayerHasHighscore();
        vx::Log::Info(data.isPlayerUsedToOldSpeed ? "have set player as used to old values ( old player )"
                                                  : "have set player as NOT used to the old values ( new player )");
        SaveData();
    }
    LoadData();
    SnakeRefsCore* player = managersRefs ? managersRefs->localPlayer : nullptr;
    // A player used to the old speed but without a snake module matches neither branch: nothing is
    // set or logged, and the stored decision stays for a later start.
    if (data.isPlayerUsedToOldSpeed && player && player->snakeModule) {
        player->snakeModule->SetTouchRotationSpeed(usedTo_playerTouchRotationSpeed);
        vx::Log::Info("player is used to old values, updated his turn speed");
    } else if (!data.isPlayerUsedToOldSpeed) {
        vx::Log::Info("player is not used to old values, did nothing");
    }
}

void UsedToManager_MultipleEnergySkins::TryUsedTo()
{
    if (usedToModule) usedToModule->StartMine();
}

void UsedToManager_MultipleEnergySkins::RemoveNewEnergySkins_PlayerNotUsedTO()
{
    if (managersRefs && managersRefs->aBTest_RemoveNewEnergy_Vexlo) managersRefs->aBTest_RemoveNewEnergy_Vexlo->RemoveEnergy();
}

void UsedToManager_GulpraControls::TryUsedTo()
{
    if (usedToModule) usedToModule->StartMine();
}

// The stick object, the controller flag and the joystick canvas are switched independently, so a
// null reference to one does not keep the others from changing.
void UsedToManager_GulpraControls::UseGulpraControls()
{
    if (!managersRefs) return;
    if (managersRefs->stickControlGO) managersRefs->stickControlGO->SetActive(false);
    if (managersRefs->localPlayer && managersRefs->localPlayer->snakeController)
        managersRefs->localPlayer->snakeController->useTarnelControls = false;
    if (managersRefs->joystickCanvas) managersRefs->joystickCanvas->gameObject().SetActive(true);
}

void UsedToManager_ShopSkins::Start() { CatchUp(); }

// The percent is read once before the loop, so the updates all use the same progress. A count of
// zero or less does nothing.
void UsedToManager_ShopSkins::CatchUp(int updates)
{
    if (!managersRefs || !managersRefs->shopItems || !managersRefs->progressAndScoreManager) return;
    // The cast truncates: a best ratio of 0.379 gives 37, so a skin with a threshold of 38 stays
    // locked.
    const int percent = int(managersRefs->progressAndScoreManager->GetBestRatio() * 100.0f);
    // Each update unlocks at most one skin, the cheapest still locked at or below the percent.
    for (int i = 0; i < updates; ++i) managersRefs->shopItems->SetPointsOfAchievementTypeNoSave("Points_Achievement", percent);
}

} // namespace vexlo
