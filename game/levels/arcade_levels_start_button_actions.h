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

    /// Starts collecting in the selected level from 0: the loss screen's and the HUD's level
    /// bars at 0 with the level's name, the player shielded for a moment, and the shop's level
    /// skins earned so far unlocked. Nothing without a selected level.
    void StartButtonActions();
};

} // namespace vexlo
