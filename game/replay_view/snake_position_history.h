#pragma once
// SnakePositionHistory: the recent positions of every snake of the roster, as rows of one
// sample per snake, kept in fixed rings so that recording allocates nothing once sized.

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "game/util/fake_list_array_zarnik.h"

#include <array>
#include <vector>

namespace vexlo {

/// One snake at one moment, seen from above: its head and points along its body, on the ground
/// plane (world x, z). A snake out of play (dead, parked) has no points.
struct SnakeHistorySample
{
    /// Enough points to draw a body as a line; longer bodies are sampled evenly.
    static constexpr int kMaxPoints = 24;
    std::array<vx::Vector2, kMaxPoints> points{};
    int pointCount = 0;
    /// The body's radius in world units.
    float radius = 0;
    vx::Color color = vx::Color::white();
};

/// Rows of samples, one row per moment and one sample per snake, the newest row overwriting the
/// oldest. Each snake has its own ring; all rings and the ring of row times move in step. Sized
/// once by Configure; Begin/Set/Clear and the reads allocate nothing.
class SnakePositionHistory
{
public:
    /// Rings of `rows` rows for `snakeCount` snakes (a count below 1 makes rings of one, as the
    /// ring list does); forgets every row.
    void Configure(int snakeCount, int rows);

    int SnakeCount() const { return int(snakes.size()); }
    /// Rows a full history holds.
    int Capacity() const { return times.length; }
    /// Rows held now: the rows added since the last Clear, up to Capacity.
    int RowCount() const { return rowCount; }

    /// Opens a new row at `time` (the oldest row makes way once the history is full); its samples
    /// start empty until Set.
    void AddRow(float time);
    /// Re-times the newest row, so it can follow the present until it is sealed by the next AddRow.
    void RetimeNewestRow(float time);
    /// Writes snake `snake`'s sample of the newest row; ignored out of range or with no row.
    void Set(int snake, const SnakeHistorySample& sample);
    /// Forgets every row (the rings keep their storage).
    void Clear() { rowCount = 0; }

    /// Time of the row `fromNewest` rows back (0 is the newest); valid for 0..RowCount()-1.
    float TimeFromNewest(int fromNewest) const { return times.GetItemFromLast(fromNewest); }
    /// Snake `snake`'s sample in the row `fromNewest` rows back.
    const SnakeHistorySample& SampleFromNewest(int snake, int fromNewest) const
    {
        return snakes[size_t(snake)].GetItemFromLast(fromNewest);
    }

private:
    std::vector<FakeListArrayZarnik<SnakeHistorySample>> snakes;
    FakeListArrayZarnik<float> times{1};
    int rowCount = 0;
};

} // namespace vexlo
