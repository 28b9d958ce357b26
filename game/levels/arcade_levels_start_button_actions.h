#pragma once
// ArcadeLevelsStartButtonActions: what the levels mode sets up when start is pressed.

#include "engine/scene/component.h"

namespace vexlo {

class ManagersRefs;

/// The main menu's start runs StartButtonActions first of all while the levels mode is on.
class ArcadeLevelsStartButtonActions : public vx::Behaviour
{
public:
    /// How long the local player is shielded at the start of a level.
    static constexpr float kStartInvincibleSeconds = 2.0f;

    ManagersRefs* managersRefs = nullptr;

    /// Starts collecting in the selected level from 0: the loss screen's, the HUD's and the lock
    /// wall's level bars at 0 with the level's name, the bridge closed behind its raised wall,
    /// the bridge behind the player shown from level 2 on, the player shielded for a moment, and
    /// the shop's level skins earned so far unlocked. Nothing without a selected level.
    void StartButtonActions();
};

} // namespace vexlo
