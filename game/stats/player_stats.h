#pragma once
// PlayerStats: the player's own record over every game played on this device, kept in the save
// game as one versioned record.

#include "game/core/snake_events.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexlo {

/// Games and play time spent wearing one skin.
struct SkinUse
{
    std::string skinID;
    int64_t games = 0;
    double seconds = 0;

    bool operator==(const SkinUse&) const = default;
};

/// The counters. Every field starts at zero, which is also what a save from before stats
/// existed reads as.
struct PlayerStats
{
    /// The record's format; a record with a larger number was written by a newer game.
    static constexpr int kVersion = 1;
    static constexpr int kDeathCauses = 3;

    int64_t gamesPlayed = 0;
    /// Game time from each start to its game over (pauses, which stop game time, excluded).
    double secondsPlayed = 0;
    int64_t bestScore = 0;
    /// Body parts, head included, at a death.
    int64_t bestLength = 0;
    int64_t totalKills = 0;
    /// Most kills in one game.
    int64_t bestKills = 0;
    int64_t orbsEaten = 0;
    /// Indexed by DeathCause; LeftGame counts games left from the pause screen.
    std::array<int64_t, kDeathCauses> deaths{};
    /// One entry per skin worn, in the order first worn.
    std::vector<SkinUse> skins;

    int64_t Deaths(DeathCause cause) const { return deaths[size_t(cause)]; }
    /// The skin worn for the most play time; more games break a tie, then the skin worn first.
    /// Empty before any game.
    std::string FavouriteSkin() const;
    /// The entry of `skinID`, added when missing.
    SkinUse& Skin(const std::string& skinID);

    nlohmann::json ToJson() const;
    /// False, `out` untouched, when `json` is not a valid record of a version this game reads.
    static bool FromJson(const nlohmann::json& json, PlayerStats& out);

    bool operator==(const PlayerStats&) const = default;
};

/// The record's name in the save for each DeathCause: "snakeBody", "snakeHead", "leftGame".
const char* DeathCauseKey(DeathCause cause);

} // namespace vexlo
