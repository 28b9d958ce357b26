#pragma once
// HowIDiedView: the "how I died" replay over the loss screen: the last seconds before the
// player's death seen from above, slowed down, the player ringed and the killer named and ringed.

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

#include <array>
#include <string>
#include <vector>

namespace vx {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace vx

namespace vexlo {

class HowIDiedRecorder;
class OMGUI_Vexlo_LossScreenTapToRestart;

/// On an always-active object. Open shows the replay canvas (which covers the loss screen and
/// takes every pointer) and plays the recorder's history from `secondsShown` before the death to
/// the death at `playbackRate`, in real time (a frozen time scale does not stop it), holds the
/// last frame for `holdSeconds` and starts again, until Close. The view follows the player's
/// head; snakes are lines of dots in their colours over the dark view area. The open button is
/// active exactly while the recorder holds a replay. Closing changes nothing but the replay
/// canvas; the replay closes itself when the loss screen goes.
class HowIDiedView : public vx::Behaviour
{
public:
    static constexpr const char* kTitleText = "How I died";
    static constexpr const char* kYouText = "You";
    static constexpr const char* kNoKillerText = "No snake was involved: you crashed";

    HowIDiedRecorder* recorder = nullptr;
    OMGUI_Vexlo_LossScreenTapToRestart* lossScreen = nullptr;
    vx::GameObject* canvasObject = nullptr;
    /// The square the arena is drawn in; the drawn elements are made under it at the first Open.
    vx::RectTransform* viewArea = nullptr;
    vx::Text* causeLabel = nullptr;
    vx::Text* clockLabel = nullptr;
    vx::GameObject* openButton = nullptr;

    float secondsShown = 4;
    float playbackRate = 0.5f;
    float holdSeconds = 1.5f;
    /// World units across the view area.
    float viewWorldSize = 36;
    /// A head that moved farther than this between two rows was placed, not moved: no blend.
    float teleportDistance = 5;
    vx::Color playerRingColor{1, 1, 1, 1};
    vx::Color killerRingColor{1, 0.25f, 0.2f, 1};

    /// Snakes drawn: the player, the killer and those that came nearest the player.
    static constexpr int kMaxDrawnSnakes = 8;

    /// Shows the replay from its start; false (nothing shown) without a replay.
    bool Open();
    void Close();
    bool IsOpen() const { return open; }
    /// Replay seconds into the shown window (0 at its start).
    float ReplayTime() const { return replayTime - startTime; }
    /// Replay seconds the window spans, up to secondsShown.
    float Duration() const { return endTime - startTime; }
    /// The killer's and the player's marks are drawn (tests and the dump read them).
    const vx::Image* KillerRing() const { return killerRing; }
    const vx::Image* PlayerRing() const { return playerRing; }
    /// The cause line: who killed the player and how, or kNoKillerText.
    static std::string CauseText(const std::string& killerName, bool metKillerHead, bool hasKiller);

    void Update() override;
    void LateUpdate() override;

private:
    struct DrawnSnake
    {
        int rosterIndex = -1;
        std::vector<vx::Image*> dots;
        std::vector<vx::Image*> segments;
    };

    void BuildElements();
    void ChooseSnakes();
    void Draw(float time);
    void DrawSnake(DrawnSnake& drawn, int older, int newer, float blend, vx::Vector2 centre, float scale);
    /// Rows (from the newest) around `time`: older and newer, and the blend between them.
    void RowsAround(float time, int& older, int& newer, float& blend) const;
    vx::Vector2 PlayerHeadAt(int older, int newer, float blend) const;
    /// Places `image` as a square of `size` at a view point; hidden outside the view area.
    void PlaceMark(vx::Image* image, vx::Vector2 local, float size);

    bool open = false;
    bool built = false;
    float clock = 0;
    float startTime = 0;
    float endTime = 0;
    float replayTime = 0;
    int oldestRow = 0; // rows from the newest that the window reaches back to
    bool buttonShown = false;
    std::array<DrawnSnake, kMaxDrawnSnakes> drawn;
    int drawnCount = 0;
    vx::Image* playerRing = nullptr;
    vx::Image* killerRing = nullptr;
    vx::Image* contactMark = nullptr;
    vx::Text* killerNameLabel = nullptr;
    vx::Text* youLabel = nullptr;
    std::string clockText;
};

} // namespace vexlo
