#pragma once
// Kill credit of one snake: the count and the feedback for the killer.

#include "engine/scene/component.h"

#include <string>

namespace vexlo {

class SnakeRefsCore;

/// Counts the kills of its snake (in the player data). A kill gives no points by itself; the
/// killer grows by eating the orbs the dead body leaves.
class SnakeKillModule : public vx::Behaviour
{
public:
    /// With it, a local player's kill out of the follow camera's sight shows no feedback.
    static inline bool checkKillVisibilityLocalPlayer = false;

    SnakeRefsCore* snakeRefsCore = nullptr;
    std::string note;
    std::string note1;
    bool flashPlayerBodyWhite = false;
    bool flashAllSnakeBodiesWhite = false;
    std::string stringBuilder; // reused for the kill-count text

    void Awake() override;
    /// Shows "x0" for the local player.
    void Start() override;

    /// Called on the killer by the dying snake's destroyer: +1 kill, then the killer's feedback.
    void RegisterKill(SnakeRefsCore* killedSnake);
    /// Refreshes the level progress bar's kill label with KillCountText().
    void UpdateGUI();
    /// Kill count 0 (and the label, for the local player).
    void ResetKillCount();
    /// The text UpdateGUI shows: "x" followed by the kill count.
    const std::string& KillCountText();
};

} // namespace vexlo
