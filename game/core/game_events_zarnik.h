#pragma once
// Game-flow notifications. Static, so listeners need no reference to the sender; they outlive
// scene loads, so every listener removes itself when its component is disabled or destroyed.

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace vexlo {

/// The game-flow event hub. A component type with no instance data; everything is static.
class GameEventsZarnik : public vx::Behaviour {
public:
    /// Play starts, or restarts after a loss.
    static inline vx::Event<> StartGamePlay;
    /// The level returns to its waiting state.
    static inline vx::Event<> ResetLevelState;
    static inline vx::Event<> UnfreezeGame;
    static inline vx::Event<> FreezeGame;
    /// The player has lost with this score.
    static inline vx::Event<int> LostGame;

    static void LaunchStartGamePlay() { StartGamePlay.Raise(); }
    static void LaunchLostGame(int score) { LostGame.Raise(score); }
    static void LaunchFreezeGame() { FreezeGame.Raise(); }
    static void LaunchUnfreezeGame() { UnfreezeGame.Raise(); }
    static void LaunchResetLevelState() { ResetLevelState.Raise(); }
    /// LostGame with a score of 10.
    static void TestLaunchLostGame() { LaunchLostGame(10); }

    /// Drops every listener (a new runtime starts with none). Fresh hubs rather than Clear():
    /// only components of a runtime already torn down can still hold ids of the old ones.
    static void ClearAll()
    {
        StartGamePlay = {};
        ResetLevelState = {};
        UnfreezeGame = {};
        FreezeGame = {};
        LostGame = {};
    }
};

} // namespace vexlo
