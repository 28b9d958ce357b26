/*
 * Keeps the score, high score and streak displays in step with the score events. Each display adds
 * its listeners on enable and removes them on disable; the two number labels also compare the
 * keeper's value with the last one they were given, to catch up. A new score goes to the tween,
 * whose value Update writes out each frame, or straight to the label when tweening is off or no
 * tween is set.
 */
#include "game/score/ol_score_gui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_events_zarnik.h"
#include "game/score/ol_score_events.h"
#include "game/score/ol_score_manager.h"
#include "game/score/tween_float_zarnik.h"
#include "game/util/string_formatter_zarnik.h"

#include <cmath>
#include <cstdio>

namespace vexlo {

namespace {
// Floats near this size are 128 apart. A score of exactly this value still tweens, since the
// checks use a strict comparison.
constexpr int64_t kTweenLimit = 2000000000;
}

void WriteScoreText(vx::Text& label, double value, bool shortForm)
{
    if (shortForm) {
        StringFormatterZarnik::AppendKMBTString(value, label.text);
        return;
    }
    // A 64-bit integer needs at most 20 characters with its sign, so 32 hold it and the
    // terminator.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    label.text.assign(buffer);
}

void OLScoreGUI::Start()
{
    if (!valueLabel) return;
    const int64_t score = OLScoreManager::instance ? OLScoreManager::instance->Score() : 0;
    WriteScoreText(*valueLabel, double(score), false);
}

void OLScoreGUI::OnEnable()
{
    // An id of 0 stands for no listener, so a repeated enable does not add a second one.
    if (!scoreListener)
        scoreListener = OLScoreEvents::OnUpdateScore.Add([this](int64_t s) { OnUpdateScore(s); });
    if (!resetListener)
        resetListener = GameEventsZarnik::ResetLevelState.Add([this] {
            if (valueLabel) valueLabel->text.assign("0");
        });
    // Points scored while the HUD was hidden never reached us: show them at once, without a
    // count-up the player would take for a new gain.
    if (OLScoreManager::instance && OLScoreManager::instance->Score() != lastScore)
        SnapToScore(OLScoreManager::instance->Score());
}

void OLScoreGUI::SnapToScore(int64_t score)
{
    lastScore = score;
    if (score > kTweenLimit) tweenScore = false;
    if (tweenScore && tweenFloatZarnik) {
        // Killed before current is set; a tween still running could overwrite the snapped value.
        tweenFloatZarnik->tweener.Kill();
        tweenFloatZarnik->current = float(score);
    }
    if (valueLabel) WriteScoreText(*valueLabel, double(score), useKMBTString);
}

void OLScoreGUI::OnDisable()
{
    OLScoreEvents::OnUpdateScore.Remove(scoreListener);
    GameEventsZarnik::ResetLevelState.Remove(resetListener);
    // Zeroed so that the next OnEnable, which tests for 0, adds both again.
    scoreListener = resetListener = 0;
}

void OLScoreGUI::OnUpdateScore(int64_t score)
{
    lastScore = score;
    // Checked before the tween starts, so the score that crosses the limit is itself written
    // directly instead of passing through a float.
    if (score > kTweenLimit) tweenScore = false;
    if (tweenScore && tweenFloatZarnik) {
        tweenFloatZarnik->TweenFloat(float(score), tweenDuration);
        // The label is left to Update, which follows the tween's current value.
        return;
    }
    if (valueLabel) WriteScoreText(*valueLabel, double(score), useKMBTString);
}

void OLScoreGUI::Update()
{
    if (!tweenScore || !tweenFloatZarnik || !valueLabel) return;
    // Cut to a whole number here because the short form is handed the double itself: 99.9 counts
    // as 99.
    WriteScoreText(*valueLabel, std::trunc(double(tweenFloatZarnik->current)), useKMBTString);
}

void OLHighScoreGUI::Start()
{
    // Covers a best of 0, which OnEnable finds equal to the initial lastHighScore and therefore
    // does not write.
    if (valueLabel && OLScoreManager::instance)
        WriteScoreText(*valueLabel, double(OLScoreManager::instance->Highscore()), useKMBTString);
}

void OLHighScoreGUI::OnEnable()
{
    if (!listener) listener = OLScoreEvents::OnNewHighScore.Add([this](int64_t h) { OnNewHighScore(h); });
    // A best beaten while the HUD was hidden never reached us.
    if (OLScoreManager::instance && OLScoreManager::instance->Highscore() != lastHighScore)
        OnNewHighScore(OLScoreManager::instance->Highscore());
}

void OLHighScoreGUI::OnDisable()
{
    OLScoreEvents::OnNewHighScore.Remove(listener);
    listener = 0;
}

void OLHighScoreGUI::OnNewHighScore(int64_t highScore)
{
    lastHighScore = highScore;
    if (valueLabel) WriteScoreText(*valueLabel, double(highScore), useKMBTString);
}

void OLStreakGUI::Start()
{
    if (image) image->fillAmount = 0;
}

void OLStreakGUI::OnEnable()
{
    if (!timerListener)
        timerListener = OLScoreEvents::OnStreakTimerUpdate.Add([this](float passed, float total) {
            // With 3 of 4 seconds passed the fill is (4 - 3) / 4 = 0.25; a total of 0 is skipped,
            // not divided by.
            if (image && total > 0) image->fillAmount = (total - passed) / total;
        });
    if (!resetListener)
        resetListener = GameEventsZarnik::ResetLevelState.Add([this] {
            if (image) image->fillAmount = 0;
        });
}

void OLStreakGUI::OnDisable()
{
    OLScoreEvents::OnStreakTimerUpdate.Remove(timerListener);
    GameEventsZarnik::ResetLevelState.Remove(resetListener);
    timerListener = resetListener = 0;
}

} // namespace vexlo
