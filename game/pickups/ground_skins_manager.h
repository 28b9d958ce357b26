#pragma once
// GroundSkinsManager: the ground at start-up (after the ground cohorts) and the rotation as
// the player starts games.

#include "engine/scene/component.h"

namespace vexlo {

class GroundSkin;
class ManagersRefs;

/// Scene singleton (the registry's `groundSkinsManager`); starts after GameManagerVexlo.
///
/// Rotation, on each play press (LocalPlayerPlayButtonActions), with changeSkinEveryLosses = 3:
///   launch | game 1                      | games 2, 3 | game 4 | 5, 6 | game 7 ...
///   fresh  | default kept                | kept       | new    | kept | new
///   return | new (different, <= 10 draws)| kept       | new    | kept | new
/// A "returning" player has "PlayerPlayedBefore_menu" saved from an earlier launch.
class GroundSkinsManager : public vx::Behaviour
{
public:
    static constexpr const char* kPlayerPlayedBeforeKey = "PlayerPlayedBefore_menu";

    int changeSkinEveryLosses = 3;
    ManagersRefs* managersRefs = nullptr;
    GroundSkin* defaultSkin = nullptr;
    bool disableDefaultSkinSystem = false;
    /// The levels mode switches the rotation off: each level names its ground.
    bool disableRandomSkinSystem = false;
    int playButtonCount = 0;
    bool playerPlayedBefore = false;
    bool startWasPressed = false;

    /// The ground cohorts ("RemoveNewGrounds", then "RemoveNewEnergy"), then the default skin.
    void Start() override;
    /// Called each time the local player starts a game (see the table above).
    void LocalPlayerPlayButtonActions();
};

} // namespace vexlo
