/*
 * Keeps one ring of row times and one ring of samples per snake, all moved forward together, so
 * the same distance from the newest entry means the same moment in each. AddRow comes first; Set
 * and RetimeNewestRow then rewrite that newest row in place.
 */
#include "game/replay_view/snake_position_history.h"

namespace vexlo {

void SnakePositionHistory::Configure(int snakeCount, int rows)
{
    if (rows < 1) rows = 1; // the ring list would log its own error; a history of one row will do
    snakes.clear();
    snakes.reserve(size_t(snakeCount > 0 ? snakeCount : 0));
    for (int i = 0; i < snakeCount; ++i)
        snakes.emplace_back(rows);
    times = FakeListArrayZarnik<float>(rows);
    rowCount = 0;
}

void SnakePositionHistory::AddRow(float time)
{
    static const SnakeHistorySample kEmpty{};
    times.AddItem(time);
    // Snakes that get no Set advance too, or their samples would slip against the times.
    for (auto& ring : snakes)
        ring.AddItem(kEmpty);
    if (rowCount < times.length) ++rowCount;
}

void SnakePositionHistory::RetimeNewestRow(float time)
{
    if (rowCount == 0) return;
    times.array[size_t(times.GetAbsoluteIndexFromLast(0))] = time;
}

void SnakePositionHistory::Set(int snake, const SnakeHistorySample& sample)
{
    if (rowCount == 0 || snake < 0 || snake >= SnakeCount()) return;
    auto& ring = snakes[size_t(snake)];
    ring.array[size_t(ring.GetAbsoluteIndexFromLast(0))] = sample;
}

} // namespace vexlo
