#pragma once
// Returning-player migrations: when an update changes a behaviour, players who had already
// played (a saved high score above 1 on the first run of the migration) keep the old behaviour,
// new players get the new one. The decision is stored once per install and never revised.

#include "engine/event/event.h"
#include "engine/scene/component.h"

#include <nlohmann/json.hpp>

#include <string>

namespace vexlo {

class ManagersRefs;

/// The stored decision of a migration.
struct UsedToModuleData {
    bool isPlayerUsedToOldValues = false;
    nlohmann::json ToJson() const { return {{"isPlayerUsedToOldValues", isPlayerUsedToOldValues}}; }
    static bool FromJson(const nlohmann::json& json, UsedToModuleData& out);
};

/// The generic check: decides on its first run, then invokes usedToEvent or notUsedToEvent.
class UsedToModule : public vx::Behaviour {
public:
    std::string note = "if first run of script & highscore > 1, then he is saved as used to";
    std::string note1 = "if first run of script & no highscore, then he is saved as NOT used to";
    std::string note2 = "if used to, then invoke UsedToActions";
    std::string note3 = "if NOT used to, then invoke NOTUsedToActions";
    UsedToModuleData data;
    std::string uniqueID = "NotSet";
    vx::Event<> usedToEvent;
    vx::Event<> notUsedToEvent;

    /// Decides (first run only), loads the decision and invokes the matching event.
    void StartMine();
    /// No decision is stored under uniqueID yet.
    bool FirstRunOfScript() const;
    /// The saved best score is above 1.
    static bool PlayerHasHighscore();
    void LoadData();
    void SaveData();
};

/// The stored decision of the turning-speed migration.
struct UsedToManager_PlayerTurnSpeed_Data {
    bool isPlayerUsedToOldSpeed = false;
    nlohmann::json ToJson() const { return {{"isPlayerUsedToOldSpeed", isPlayerUsedToOldSpeed}}; }
    static bool FromJson(const nlohmann::json& json, UsedToManager_PlayerTurnSpeed_Data& out);
};

/// Players used to the old turning speed keep it (500 degrees a second).
class UsedToManager_PlayerTurnSpeed : public vx::Behaviour {
public:
    ManagersRefs* managersRefs = nullptr;
    UsedToManager_PlayerTurnSpeed_Data data;
    std::string uniqueID = "UsedToManager_PlayerTurnSpeed";
    float usedTo_playerTouchRotationSpeed = 500;

    void StartMine();
    bool FirstRunOfScript() const;
    static bool PlayerHasHighscore() { return UsedToModule::PlayerHasHighscore(); }
    void LoadData();
    void SaveData();
};

/// Players not used to several orb looks see one look on every ground.
class UsedToManager_MultipleEnergySkins : public vx::Behaviour {
public:
    ManagersRefs* managersRefs = nullptr;
    UsedToModule* usedToModule = nullptr;
    void TryUsedTo();
    void RemoveNewEnergySkins_PlayerNotUsedTO();
};

/// Players used to the classic joystick keep it instead of the alternative touch stick.
class UsedToManager_GulpraControls : public vx::Behaviour {
public:
    ManagersRefs* managersRefs = nullptr;
    UsedToModule* usedToModule = nullptr;
    void TryUsedTo();
    void UseGulpraControls();
};

/// When it starts: skins added by an update whose thresholds the player's best progress already
/// passed are unlocked, one per achievement update, cheapest first, up to 100.
class UsedToManager_ShopSkins : public vx::Behaviour {
public:
    std::string note = "Set the shop to the highscore a 100 times, to unlock any new added skins that are below player highscore";
    ManagersRefs* managersRefs = nullptr;
    void Start() override;
    /// The catch-up itself: `updates` achievement updates at the best progress percent.
    void CatchUp(int updates = 100);
};

} // namespace vexlo
