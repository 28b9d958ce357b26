#include "game/score/progress_and_score_manager_vexlo.h"

#include "game/core/constants_vexlo.h"
#include "game/core/managers_refs.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/score/ol_score_manager.h"
#include "game/shop/shop_items.h"

namespace vexlo {

float ProgressAndScoreManagerVexlo::GetProgressRatioFromPoints(int64_t points) const
{
    // A target of 0 or less would divide by zero; such a target counts as already reached.
    if (targetScore <= 0) return points > 0 ? 1.0f : 0.0f;
    return float(double(points) / double(targetScore));
}

float ProgressAndScoreManagerVexlo::GetProgressRatio() const
{
    return GetProgressRatioFromPoints(OLScoreManager::instance ? OLScoreManager::instance->Score() : 0);
}

float ProgressAndScoreManagerVexlo::GetBestRatio() const
{
    return GetProgressRatioFromPoints(OLScoreManager::instance ? OLScoreManager::instance->Highscore() : 0);
}

void ProgressAndScoreManagerVexlo::Start()
{
    UpdatePlayerScore(0);
    UpdateProgressBar(0, GetBestRatio());
}

void ProgressAndScoreManagerVexlo::UpdatePlayerScore(int64_t newPoints)
{
    if (OLScoreManager::instance) OLScoreManager::instance->SetScore(newPoints);
    const float ratio = GetProgressRatioFromPoints(newPoints);
    UpdateProgressBar(ratio, GetBestRatio());
    // The whole percentage from the integers, so 0.29 of the target never reads as 28.
    SetPointsAchievement(targetScore > 0 ? int(newPoints * 100 / targetScore) : int(ratio * 100.0f));
}

void ProgressAndScoreManagerVexlo::UpdateProgressBar(float ratio, float best) const
{
    OneMethodGUILevelProgressBar* bar = managersRefs ? managersRefs->playerProgressBar : nullptr;
    if (bar) bar->UpdateProgressBar(ratio, best);
}

void ProgressAndScoreManagerVexlo::SetPointsAchievement(int value)
{
    lastPointsAchievement = value;
    // Unlocks reached here are written by the next save moment (the player's death).
    if (managersRefs && managersRefs->shopItems) {
        managersRefs->shopItems->SetPointsOfAchievementTypeNoSave(ConstantsVexlo::ShopAchievementProgressID,
                                                                  value);
        // The same progress pays the coins skins are bought with.
        managersRefs->shopItems->AddProgressCoinsNoSave(value);
    }
}

} // namespace vexlo
