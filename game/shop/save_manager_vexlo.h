#pragma once
// SaveManagerVexlo: when the player's progress is read and written.

#include "engine/scene/component.h"

#include <functional>

namespace vexlo {

class ManagersRefs;

/// Loads the local player's data once per application run and writes progress at the game's
/// save moments: save-all at the local player's death and at a completed level, and the
/// application-pause save. Every save ends with one atomic write of the save file, so a crash
/// or power cut leaves either the previous or the new complete file.
///
/// Data owned by later subsystems plugs in through the hooks below; an empty hook is skipped.
class SaveManagerVexlo : public vx::Behaviour
{
public:
    /// Data was loaded in this application run (survives scene loads; cleared with the game's
    /// static state).
    static inline bool isDataLoaded = false;

    ManagersRefs* managersRefs = nullptr;
    bool autoLoadAwake = true;

    /// Save-all hook of the points manager: stores the high score and the score. Its owner sets
    /// it when it wakes and clears it when destroyed.
    std::function<void()> savePointsData;
    /// Hook of the shop catalogue, used by save-all and by the application-pause save.
    std::function<void()> saveShopCatalogue;

    void Awake() override;

    /// Loads the local player's data, unless it was already loaded in this run and
    /// `onlyFirstTime` is set.
    void LoadAllData(bool onlyFirstTime);
    /// Stores the points manager's data, the local player's data and the shop catalogue, in
    /// this order, then writes the save file. False when the write failed (logged; the values
    /// stay in memory and go out with the next save).
    bool SaveAllData();
    /// The application was sent to the background (`paused`) or came back: on pause the shop
    /// catalogue is stored and the save file and stored settings are written; nothing on resume.
    void OnApplicationPause(bool paused);
};

} // namespace vexlo
