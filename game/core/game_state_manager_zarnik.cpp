/*
 * Turns three game-flow events into one stored state that other code can read through a static
 * pointer. The listeners last from OnEnable to OnDisable, so an event raised while the component
 * is disabled leaves the state as it was.
 */
#include "game/core/game_state_manager_zarnik.h"

#include "game/core/game_events_zarnik.h"

namespace vexlo {

void GameStateManagerZarnik::Awake()
{
    if (isSimpleSingleton) instance = this;
}

void GameStateManagerZarnik::OnEnable()
{
    startId = GameEventsZarnik::StartGamePlay.Add([this] { gameState = GameStateEnumZarnik::playing; }, this);
    // The score carried by the event is dropped; only the change of state is kept.
    lostId = GameEventsZarnik::LostGame.Add([this](int) { gameState = GameStateEnumZarnik::lost; }, this);
    resetId = GameEventsZarnik::ResetLevelState.Add(
        [this] { gameState = GameStateEnumZarnik::waitingForFirstInput; }, this);
}

void GameStateManagerZarnik::OnDisable()
{
    GameEventsZarnik::StartGamePlay.Remove(startId);
    GameEventsZarnik::LostGame.Remove(lostId);
    GameEventsZarnik::ResetLevelState.Remove(resetId);
}

void GameStateManagerZarnik::OnDestroy()
{
    // A destroyed manager reads as absent, never as a dangling pointer.
    if (instance == this) instance = nullptr;
}

} // namespace vexlo
