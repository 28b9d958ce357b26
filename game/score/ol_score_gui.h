#pragma once
// The score kit's labels. OLScoreGUI shows the score, counting up to each new value through a
// TweenFloatZarnik (short K/M form by default); past 2,000,000,000 it stops tweening for good,
// since a float can no longer count such values exactly. OLHighScoreGUI shows the high score.
// Both catch up on enable with what the keeper announced while they were hidden.
// OLStreakGUI fills an image with the time the streak has left.

#include "engine/event/event.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>

namespace vx {
class Image;
class Text;
} // namespace vx

namespace vexlo {

class TweenFloatZarnik;

class OLScoreGUI : public vx::Behaviour
{
public:
    bool tweenScore = true;
    float tweenDuration = 2;
    TweenFloatZarnik* tweenFloatZarnik = nullptr;
    bool useKMBTString = true;
    vx::Text* valueLabel = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// While tweening: shows the tween's value truncated to an integer.
    void Update() override;
    /// Shows `score`; while tweening, counts up to it.
    void OnUpdateScore(int64_t score);

private:
    /// Shows `score` at once, ending any count-up.
    void SnapToScore(int64_t score);
    /// The last score announced to us: on enable, a different keeper score was missed.
    int64_t lastScore = 0;
    vx::ListenerId scoreListener = 0;
    vx::ListenerId resetListener = 0;
};

class OLHighScoreGUI : public vx::Behaviour
{
public:
    vx::Text* valueLabel = nullptr;
    bool useKMBTString = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnNewHighScore(int64_t highScore);

private:
    /// The last high score shown: on enable, a different keeper best was missed.
    int64_t lastHighScore = 0;
    vx::ListenerId listener = 0;
};

class OLStreakGUI : public vx::Behaviour
{
public:
    vx::Image* image = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    vx::ListenerId timerListener = 0;
    vx::ListenerId resetListener = 0;
};

/// Writes `value` into `label` as the short form or as a plain integer, reusing its storage.
void WriteScoreText(vx::Text& label, double value, bool shortForm);

} // namespace vexlo
