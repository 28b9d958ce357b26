#pragma once
// Snake notifications (static; see GameEventsZarnik for the listener contract).

#include "engine/event/event.h"

#include <cstdint>

namespace vexlo {

/// What ended a life of the local player. The playfield's edge is not fatal (a head slides
/// along it), so every crash is into another snake.
enum class DeathCause : int {
    /// Its head ran into the body of a computer snake.
    SnakeBody = 0,
    /// Its head met the head of a computer snake (head-on or rammed from the side).
    SnakeHead = 1,
    /// The player left the game from the pause screen: the game ends like a death.
    LeftGame = 2,
};

/// The snake event hub.
class SnakeEvents {
public:
    /// The local player's snake has just taken a new skin.
    static inline vx::Event<> LocalPlayerChangedSkin;
    /// The local player's snake died; raised before its body, points and kills are reset, so a
    /// listener still reads what the snake had.
    static inline vx::Event<DeathCause> LocalPlayerDied;
    /// The local player's game is over: the loss screen (no second chance taken) or the menu.
    static inline vx::Event<> LocalPlayerGameOver;
    /// The local player's snake ate an orb worth `points`.
    static inline vx::Event<int64_t> LocalPlayerAteOrb;

    static void LaunchLocalPlayerChangedSkin() { LocalPlayerChangedSkin.Raise(); }
    static void ClearAll()
    {
        LocalPlayerChangedSkin = {};
        LocalPlayerDied = {};
        LocalPlayerGameOver = {};
        LocalPlayerAteOrb = {};
    }
};

} // namespace vexlo
