#pragma once
// ProgressAndScoreManagerVexlo: turns the local player's points into the score keeper's score,
// the progress ratio toward targetScore (shown on the player's progress bar) and the shop's
// points achievement and coins.

#include "engine/scene/component.h"

#include <cstdint>

namespace vexlo {

class ManagersRefs;

class ProgressAndScoreManagerVexlo : public vx::Behaviour
{
public:
    static constexpr const char* kPointsAchievement = "Points_Achievement";
    int64_t targetScore = 20000;
    int64_t testScore = 10;
    ManagersRefs* managersRefs = nullptr;
    /// The integer percentage last handed to the shop's points achievement (the catalogue keeps
    /// it unsaved until the next save moment).
    int lastPointsAchievement = 0;

    /// Reports a score of 0 and shows the stored best on the bar.
    void Start() override;

    /// The score keeper's score becomes newPoints; the bar shows (ratio, best ratio); the
    /// points achievement becomes the integer part of ratio x 100, and the game earns a coin for
    /// each new whole percent.
    void UpdatePlayerScore(int64_t newPoints);
    float GetProgressRatioFromPoints(int64_t points) const;
    float GetProgressRatio() const;
    float GetBestRatio() const;

private:
    void UpdateProgressBar(float ratio, float best) const;
    void SetPointsAchievement(int value);
};

} // namespace vexlo
