#pragma once
// ScoreBoardManagerVexlo: once a second of game time it ranks every snake by points (in place,
// stable, so equal points keep the previous order), moves the golden crown to the leader, lets
// the silver crown follow the runner-up while the player leads, points the crown's off-screen
// arrow at the snake the player should look for, and refreshes the board's rows. A refresh
// allocates nothing: rows are written through one reused text builder.
//
// Rows: the top snakes fill the rows in rank order; when the player ranks below the last row,
// the last row shows the player instead (with its own percentage and no rank number).

#include "engine/scene/component.h"
#include "engine/timer/timer.h"

#include <string>
#include <vector>

namespace vexlo {

class ManagersRefs;
class SnakeRefsCore;

class ScoreBoardManagerVexlo : public vx::Behaviour
{
public:
    bool disableCrownSystem = false;
    bool enableOffscreenIndicator = true;
    bool enableSecondLargetSnakeIndicator = true;
    float crownOffscreenIndicatorRatioThreshold = 0.01f;
    ManagersRefs* managersRefs = nullptr;
    /// The roster itself (ManagersRefs::snakesList), sorted in place.
    std::vector<SnakeRefsCore*>* allPlayers = nullptr;
    std::string stringBuilder;
    vx::TimerHandle updateTimer;
    /// Rank (from 0) of the local player at the last refresh; -1 before the first.
    int localPlayerPosition = -1;
    /// Rank shown in each row at the last refresh (the player's own rank in an overwritten row).
    std::vector<int> rowRanks;

    void Awake() override;
    /// Takes the roster and starts the looped one-second refresh.
    void Start() override;

    /// One refresh.
    void UpdateScores();

private:
    void WriteRowText(const SnakeRefsCore& snake);
    void UpdateCrowns();
    void UpdateArrow();
    char decimalMark = '.';
};

} // namespace vexlo
