#pragma once
// The current game state, following the game-flow events.

#include "engine/event/event.h"
#include "engine/scene/component.h"

#include <string>

namespace vexlo {

enum class GameStateEnumZarnik { waitingForFirstInput = 0, playing = 1, paused = 2, lost = 3 };

/// Keeps `gameState` in step with StartGamePlay (playing), LostGame (lost) and ResetLevelState
/// (waiting) while enabled. Freeze and unfreeze are not followed, so `paused` is never entered.
class GameStateManagerZarnik : public vx::Behaviour {
public:
    static inline GameStateManagerZarnik* instance = nullptr;

    std::string note = "doesn't listen to freeze & unfreeze events due to possible bugs & complexity to what "
                       "the previous state is when we unfreeze";
    bool isSimpleSingleton = true;
    GameStateEnumZarnik gameState = GameStateEnumZarnik::waitingForFirstInput;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    vx::ListenerId startId = 0, lostId = 0, resetId = 0;
};

} // namespace vexlo
