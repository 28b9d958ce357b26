#pragma once
// OneMethodGUIScoreUpCanvas: short floating texts ("+3", "Kill +1") that appear over a world
// or viewport point, rise, settle and vanish. A fixed pool of modules is used in rotation, so a
// pop-up never creates or destroys an object; the (N+1)-th pop-up restarts the oldest module.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace vx {
class Camera;
class RectTransform;
class Text;
} // namespace vx

namespace vexlo {

/// One pooled pop-up: its rectangle (placed in screen space) and its two texts.
class OneMethodGuiScoreUpModule : public vx::Behaviour
{
public:
    vx::RectTransform* rectTransformMine = nullptr;
    vx::Text* scoreLabel = nullptr;
    vx::Text* scoreValueLabel = nullptr;
    // Where the label settles after its move and for how long; kept here so the tween's
    // completion captures only the module and fits the callback without an allocation.
    vx::Vector3 settleLocal;
    float stillDuration = 0;
    bool holds = false;

    void EnableGUI();
    void DisableGUI();
    /// Either label is showing.
    bool IsShowing() const;
};

class OneMethodGUIScoreUpCanvas : public vx::Behaviour
{
public:
    static inline OneMethodGUIScoreUpCanvas* instance = nullptr;
    bool isSimpleSingleton = true;
    /// Has no effect for this class (score-ups never outlive their scene).
    bool dontDestroyOnLoad = true;
    OneMethodGuiScoreUpModule* activeScoreUpModule = nullptr;
    bool disableOnAwake = true;
    bool disableOnStart = false;
    std::vector<OneMethodGuiScoreUpModule*> scoreUpModulesArray;
    float bounceDownValue = -1;
    int arrayIndex = 0;
    vx::Camera* mainCameraMine = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Rises (0, 1, 0) in 0.4 s, then sinks by bounceDownValue in 0.4 s (or holds, without moveDown).
    void ShowScoreUp(const vx::Vector3& worldSpacePos, const std::string& label, const std::string& score,
                     bool moveDown = true);
    void ShowScoreUp(const vx::Vector3& worldSpacePos, const std::string& label, const std::string& score,
                     const vx::Vector3& deltaMovement, float movementDuration, float stillDuration,
                     bool moveDown = true);
    /// The viewport point (x, y 0..1, z the distance from the camera) as a world point, then as
    /// above; the short form moves (0, 0.5, 10) in 1.5 s and does not move down.
    void ShowScoreUpViewPort(const vx::Vector3& viewPort, const std::string& label, const std::string& score);
    void ShowScoreUpViewPort(const vx::Vector3& viewPort, const std::string& label, const std::string& score,
                             const vx::Vector3& deltaMovement, float movementDuration, float stillDuration,
                             bool moveDown);
    /// The next module of the pool (becomes the active one).
    OneMethodGuiScoreUpModule* GetScoreUpModule();
    /// The module of the latest pop-up; before any, logs an error and returns the next one.
    OneMethodGuiScoreUpModule* GetActiveScoreUpModule();
    /// Hides every module's labels (their tweens run on and hide them again when they end).
    void HideGUI();

private:
    vx::Vector3 ScreenPoint(const vx::Vector3& world) const;
};

} // namespace vexlo
