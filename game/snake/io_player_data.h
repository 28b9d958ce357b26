#pragma once
// IOPlayerData: a snake's name, points, kills, size level and growth counters.

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>

namespace vexlo {

class SnakeRefsCore;

/// The snake's scoring state. AddPoints is the only way points enter a snake.
class IOPlayerData : public vx::Behaviour {
public:
    /// The save key of the local player's name.
    static constexpr const char* LocalPlayerNameKey = "LocalPlayerName";

    SnakeRefsCore* snakeRefsCore = nullptr;
    std::string playerName;
    /// The colour of the snake's current skin.
    vx::Color playerColor = vx::Color::white();
    /// Multiplier on the points an AI snake earns.
    float aiPointsScaler = 1.75f;

    int64_t GetPoints() const { return _points; }
    void SetPoints(int64_t value) { _points = value; }
    /// Index into the snake's size table; only grows.
    int SizeLevel() const { return _sizeLevel; }
    void SetSizeLevel(int value) { _sizeLevel = value; }
    int KillCount() const { return killCount; }
    void SetKillCount(int value) { killCount = value; }
    /// The body length the points so far are worth, with its fraction.
    float LengthFake() const { return _lengthFake; }
    void SetLengthFake(float value) { _lengthFake = value; }
    /// The snake's current scale.
    float ScaleFake() const { return _scakeFake; }
    void SetScaleFake(float value) { _scakeFake = value; }

    /// Adds points: for an AI snake with `autoApplyAIScaler` they are first multiplied by
    /// `aiPointsScaler` (in float, truncated toward zero); then the size level rises by at most
    /// one when the current level's threshold is below the new total; then the snake grows by
    /// the (scaled) points and the local player's score is reported.
    void AddPoints(int64_t pointsToAdd, bool autoApplyAIScaler);
    /// AddPoints(10, true).
    void TestAdd10Points() { AddPoints(10, true); }

    /// Stores `playerName` under "LocalPlayerName".
    void SaveData();
    /// Takes `playerName` from "LocalPlayerName" when that key exists.
    void LoadData();

private:
    int64_t _points = 0;
    int _sizeLevel = 0;
    int killCount = 0;
    float _lengthFake = 0;
    float _scakeFake = 1;
};

} // namespace vexlo
