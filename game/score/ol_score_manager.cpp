/*
 * Holds the score and the best, and announces, loads and saves them. Awake hooks SaveAllData into
 * the save manager and loads the stored values; points added later run through SetScore, which
 * raises the score event and then tries the high score, so listeners hear of the score before the
 * new best. A score to continue from waits in statics, which outlive the scene's keeper, until the
 * next Start takes it up.
 */
#include "game/score/ol_score_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/haptics/haptics.h"
#include "engine/storage/save_game.h"
#include "game/core/managers_refs.h"
#include "game/gui/one_method_gui_top_notification.h"
#include "game/score/ol_score_events.h"
#include "game/services/vibration_manager_vexlo.h"
#include "game/shop/save_manager_vexlo.h"

namespace vexlo {

void OLScoreManager::Awake()
{
    if (isSingleton) instance = this;
    // Save-all (at the player's death, on pause, at a level's end) writes the high score too.
    if (ManagersRefs* refs = ManagersRefs::instance)
        if (refs->saveManagerVexlo) refs->saveManagerVexlo->savePointsData = [this] { SaveAllData(); };
    LoadAllData(true);
    // Must follow the load. With a stored best of 100 and a score of 0 the celebration is allowed;
    // a score already level with the best rules it out.
    okToShowNewHighscoreFX = _highscore > 0 && _score < _highscore;
}

void OLScoreManager::OnDestroy()
{
    if (instance == this) instance = nullptr;
    // The save callback captures this; left in place, a later save would call into a destroyed
    // keeper.
    if (ManagersRefs* refs = ManagersRefs::instance)
        if (refs->saveManagerVexlo) refs->saveManagerVexlo->savePointsData = {};
}

void OLScoreManager::Start()
{
    if (!_scoreToContinueFromActivated) return;
    _score = _scoreToContinueFrom;
    OLScoreEvents::LaunchOnUpdateScore(_score);
    TryUpdateHighScore();
    // Cleared once used, so a further scene load does not resume from the same score.
    _scoreToContinueFromActivated = false;
    _scoreToContinueFrom = 0;
}

void OLScoreManager::SetScore(int64_t newScore)
{
    _score = newScore;
    // Raised on each call, even when the score stays the same or falls; the high score only
    // follows upwards.
    OLScoreEvents::LaunchOnUpdateScore(_score);
    TryUpdateHighScore();
}

int64_t OLScoreManager::AddPoints(int64_t pointsToAdd)
{
    SetScore(_score + pointsToAdd);
    return _score;
}

void OLScoreManager::Celebrate()
{
    if (playSFXOnHighscore && highscoreAudioSource) highscoreAudioSource->Play();
    if (vibrateOnHighscore) VibrationManagerVexlo::TryPlay(vx::HapticKind::Vibrate);
    if (showTopNotificationOnHighscore && OneMethodGUITopNotification::instance) {
        OneMethodGUITopNotification& n = *OneMethodGUITopNotification::instance;
        n.ShowNotification(2, n.emptySprite, kNewHighScoreText);
    }
}

bool OLScoreManager::TryUpdateHighScore()
{
    // A tie is no new best: 100 against 100 returns false.
    if (_highscore >= _score) return false;
    // Tested before the flag is set below: with a best of 100, reaching 101 celebrates and 102 in
    // the same game does not.
    if (!isNewHighscoreInScene && okToShowNewHighscoreFX) Celebrate();
    // Updated before the event, so a listener asking for Highscore() gets the new value. Storage
    // is not written here; that waits for a save call.
    _highscore = _score;
    isNewHighscoreInScene = true;
    OLScoreEvents::LaunchOnNewHighScore(_highscore);
    return true;
}

void OLScoreManager::LoadAllData(bool onlyFirstTime)
{
    // Once per process, but every keeper reads the saved values at least once: a keeper of a
    // reloaded scene that skipped the load would see a best of 0 and save that over the real one.
    if (onlyFirstTime && isDataLoaded && loadedHere) return;
    isDataLoaded = true;
    loadedHere = true;
    _highscore = vx::SaveGame::Exists(kHighScoreKey) ? vx::SaveGame::LoadLong(kHighScoreKey, 0) : 0;
    if (saveNormalScore) _score = vx::SaveGame::Exists(kScoreKey) ? vx::SaveGame::LoadLong(kScoreKey, 0) : 0;
    // A loaded best raises no OnNewHighScore, so its label has to ask the keeper.
    OLScoreEvents::LaunchOnUpdateScore(_score);
}

void OLScoreManager::SaveAllData()
{
    vx::SaveGame::SaveLong(kHighScoreKey, _highscore);
    if (saveNormalScore) vx::SaveGame::SaveLong(kScoreKey, _score);
}

void OLScoreManager::SaveHighScoreOnly()
{
    vx::SaveGame::SaveLong(kHighScoreKey, _highscore);
}

void OLScoreManager::RemoveSavedScoreOnly()
{
    vx::SaveGame::Delete(kScoreKey);
}

void OLScoreManager::RemoveSavedHighscoreOnly_CAREFUL_CAREFUL_PLAYTEST_ONLY_METHOD()
{
    vx::SaveGame::Delete(kHighScoreKey);
    // Zeroed in memory too, or the next save would write the old best back.
    _highscore = 0;
}

void OLScoreManager::ETest_Set_Save_testHighscore()
{
    // If testHighscore does not beat the current best, only the score changes and the old best is
    // saved again.
    SetScore(testHighscore);
    SaveHighScoreOnly();
}

void OLScoreManager::ContinueAfterSceneLoadFromScore(int score)
{
    _scoreToContinueFromActivated = true;
    _scoreToContinueFrom = score;
}

} // namespace vexlo
