#pragma once
// PlayerStatsRecorder: counts the local player's games into the player's stats.

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "game/core/snake_events.h"

#include <string>

namespace vexlo {

class ManagersRefs;

/// One in the game scene. Listens to the game-flow and snake events and counts into
/// PlayerStatsStore:
///   StartGamePlay          a game begins: games played +1, the worn skin's games +1
///   LocalPlayerAteOrb      during a game, orbs eaten +1
///   LocalPlayerDied        deaths by cause +1; best score and length from the dying snake;
///                          the game's kills so far (a second chance keeps counting them)
///   LocalPlayerChangedSkin during a game, the time so far goes to the skin taken off
///   LocalPlayerGameOver    the game's time and kills are added and the bests updated
/// The stats go into the save game at each death and game over, so the save that follows
/// (the one at the player's death, the application-pause save) writes them.
class PlayerStatsRecorder : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    /// A game has begun and not yet ended.
    bool InGame() const { return inGame; }

private:
    void BeginGame();
    void Died(DeathCause cause);
    void SkinChanged();
    void EndGame();
    /// The worn skin's id, empty when the player wears none.
    std::string WornSkin() const;
    /// Adds the game time since the last skin change to the worn skin.
    void CloseSkinSpan(double now);

    bool inGame = false;
    double gameStart = 0;
    double skinSpanStart = 0;
    std::string skinID;
    int gameKills = 0;
    vx::ListenerId startId{}, diedId{}, overId{}, orbId{}, skinId{};
};

} // namespace vexlo
