#pragma once
// OLScoreManager: the scene's score keeper. It mirrors the local player's points as the score,
// raises the saved high score when it is beaten (with one celebration per game: sound,
// vibration, top notification), announces both through OLScoreEvents and saves the high score.
//
// A player whose stored best was 0 when the scene loaded (a first run) gets no celebration
// until the scene is loaded again: beating "nothing" is not news.

#include "engine/scene/component.h"

#include <cstdint>

namespace vx {
class AudioSource;
}

namespace vexlo {

class OLScoreManager : public vx::Behaviour
{
public:
    static constexpr const char* kHighScoreKey = "OLHighScore";
    static constexpr const char* kScoreKey = "OLScore";
    static constexpr const char* kNewHighScoreText = "New Highscore !";

    static inline OLScoreManager* instance = nullptr;
    /// The saved values were loaded once in this process.
    static inline bool isDataLoaded = false;
    static inline bool _scoreToContinueFromActivated = false;
    static inline int _scoreToContinueFrom = 0;

    int pointsLevelMultiplier = 1;
    bool playSFXOnHighscore = false;
    vx::AudioSource* highscoreAudioSource = nullptr;
    bool vibrateOnHighscore = false;
    bool showTopNotificationOnHighscore = false;
    bool isSingleton = true;
    bool saveNormalScore = false;
    /// The high score was beaten during the current game (the loss screen clears it).
    bool isNewHighscoreInScene = false;
    /// The celebration is allowed in this scene.
    bool okToShowNewHighscoreFX = false;
    int64_t testHighscore = 0;

    int64_t Score() const { return _score; }
    int64_t Highscore() const { return _highscore; }

    /// Loads the saved values (once per process) and decides whether this scene may celebrate.
    void Awake() override;
    /// Resumes from a score remembered before a scene load.
    void Start() override;
    void OnDestroy() override;

    /// Sets the score, raises OnUpdateScore, then TryUpdateHighScore.
    void SetScore(int64_t newScore);
    /// Adds to the score (as SetScore does) and returns the new score.
    int64_t AddPoints(int64_t pointsToAdd);
    /// Raises the high score when the score beats it (celebrating the first time in a game);
    /// true when it rose.
    bool TryUpdateHighScore();
    void LoadAllData(bool onlyFirstTime);
    void SaveAllData();
    void SaveHighScoreOnly();
    void RemoveSavedScoreOnly();
    /// For the trailer tools only: deletes the saved best and sets it to 0.
    void RemoveSavedHighscoreOnly_CAREFUL_CAREFUL_PLAYTEST_ONLY_METHOD();
    /// Development action: the score becomes testHighscore (as SetScore), then the best is saved.
    void ETest_Set_Save_testHighscore();
    /// Remembers a score to resume from when the next scene starts.
    static void ContinueAfterSceneLoadFromScore(int score);

private:
    void Celebrate();
    int64_t _score = 0;
    int64_t _highscore = 0;
    bool loadedHere = false;
};

} // namespace vexlo
