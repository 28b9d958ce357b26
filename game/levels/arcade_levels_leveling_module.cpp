/*
 * Eaten energy adds to a running total, whose share of the target drives the progress bar and the
 * lock wall's slider before the total is tested for a win. A win pauses counting, chooses and
 * selects the next level, and hands over to the unlock sequence; the start button's actions lift
 * the pause. The selected level and its target are copies of what the levels manager holds, so
 * UpdateSelectedLevel has to run after each change of selection.
 */
#include "game/levels/arcade_levels_leveling_module.h"

#include "engine/log/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/managers_refs.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/levels/arcade_unlock_level_moduel.h"
#include "game/levels/bridge_lock_module.h"
#include "game/levels/om_gui_vexlo_level_complete.h"
#include "game/levels/three_min_levels_manager.h"

namespace vexlo {

ThreeMinLevelsManager* ArcadeLevelsLevelingModule::Levels() const
{
    if (managersRefs && managersRefs->threeMinLevelsManager) return managersRefs->threeMinLevelsManager;
    return ThreeMinLevelsManager::instance;
}

void ArcadeLevelsLevelingModule::Start()
{
    UpdateSelectedLevel();
}

void ArcadeLevelsLevelingModule::UpdateSelectedLevel()
{
    ThreeMinLevelsManager* levels = Levels();
    selectedLevel = levels ? levels->GetSelectedLevel() : nullptr;
    selectedLevelTargetPoints = selectedLevel ? selectedLevel->GetTargetPoints() : 0;
}

float ArcadeLevelsLevelingModule::ProgressRatio() const
{
    // 30 points of 120 give 0.25. The share is not capped, so 130 of 120 gives about 1.08; the
    // test also prevents a division by zero.
    return selectedLevelTargetPoints > 0 ? collectedPoints / float(selectedLevelTargetPoints) : 0.0f;
}

void ArcadeLevelsLevelingModule::CollectEnergy(int points)
{
    if (levelUpdatesPaused) return;
    collectedPoints += float(points);
    // The bars are set before the win is tried, because a win zeroes the points and changes the
    // target, and the full bar would be lost.
    const float ratio = ProgressRatio();
    if (managersRefs && managersRefs->arcadeLevelProgressBar)
        managersRefs->arcadeLevelProgressBar->UpdateProgressBar(ratio);
    if (managersRefs && managersRefs->bridgeLockModule && managersRefs->bridgeLockModule->slider)
        managersRefs->bridgeLockModule->slider->SetValue(ratio);
    TryUpdateLevel();
}

void ArcadeLevelsLevelingModule::TryUpdateLevel()
{
    // Without a selected level there is nothing to win (the catalogue always selects one).
    if (levelUpdatesPaused || !selectedLevel || collectedPoints < float(selectedLevelTargetPoints)) return;
    // Set before any other step, so that a call coming back here during the win cannot win the
    // level twice.
    levelUpdatesPaused = true;
    // Kept because UpdateSelectedLevel below replaces selectedLevel with the next level.
    LevelData* won = selectedLevel;
    OMGUI_Vexlo_LevelComplete* screen = managersRefs && managersRefs->omGUI_Vexlo_LevelComplete
                                            ? managersRefs->omGUI_Vexlo_LevelComplete
                                            : OMGUI_Vexlo_LevelComplete::instance;
    // Read before a procedural level's number goes up below, so the screen gets the name of the
    // level that was won.
    if (screen && screen->LevelLabel) screen->LevelLabel->text = won->GetDisplayName();
    collectedPoints = 0;

    ThreeMinLevelsManager* levels = Levels();
    LevelData* next = nullptr;
    if (won->isProcedural) {
        // The same LevelData serves again under a higher number: a win at 12 makes it 13.
        ++won->levelNormalDataProceduralSaved.levelOrder;
        next = won;
    } else if (levels) {
        next = levels->GetNextLevel();
    }
    if (!next) {
        vx::Log::Error("nextLevel = null, Last level is not procedural, or there is no selected level");
        // Replaying the won level keeps next non-null for the unlock and selection that follow.
        next = won;
    }
    // Level lists colour levels by these flags: the won level is completed, the next one open.
    won->savedData.isCompleted = true;
    if (levels) levels->UnlockLevelNoSave(next);
    // Saved now: the new level survives a death or a quit before the bridge is crossed.
    if (levels) levels->SelectLevel(next);
    // Needed for a procedural level too: the pointer stays the same but the target is read afresh.
    UpdateSelectedLevel();
    if (selectedLevel)
        vx::Log::InfoFormat(
            "New Selected Level ID = {0} - Collected points = {1}  - Target points = {2}, display "
            "name = {3}",
            selectedLevel->uniqueSaveID, 0, selectedLevelTargetPoints, selectedLevel->GetDisplayName());
    // Runs last, when the next level is already selected and its target loaded.
    if (managersRefs && managersRefs->arcadeUnlockLevelModuel)
        managersRefs->arcadeUnlockLevelModuel->UnlockNextLevelActions();
}

void ArcadeLevelsLevelingModule::TryUpdateLossScreen()
{
    // After a win the points are 0 and selectedLevel is already the next level, so writing now
    // would replace the played level's result with an empty bar.
    if (levelUpdatesPaused) return;
    OMGUI_Vexlo_LossScreenTapToRestart* loss = managersRefs && managersRefs->omGUIVexloLossScreen
                                                   ? managersRefs->omGUIVexloLossScreen
                                                   : OMGUI_Vexlo_LossScreenTapToRestart::instance;
    if (!loss) return;
    if (loss->arcadeLevelLabel && selectedLevel)
        loss->arcadeLevelLabel->text = selectedLevel->GetDisplayName();
    // Set without notifying, so the slider's change listeners do not take this for a new value.
    if (loss->arcadeLevelSlider) loss->arcadeLevelSlider->SetValueWithoutNotify(ProgressRatio());
}

} // namespace vexlo
