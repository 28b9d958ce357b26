#pragma once
// The in-game scoreboard screen: its rows (a label over a coloured background each), top to
// bottom, shown through ShowGUIFor. The scoreboard manager fills the rows once a second.

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace vx {
class Button;
class Image;
class Slider;
class Text;
} // namespace vx

namespace vexlo {

class ShowGUIFor;

/// One row of the board.
class Vexlo_InGameScoreBoardModule : public vx::Behaviour
{
public:
    vx::Text* label = nullptr;
    vx::Image* image = nullptr;
    /// The label's colour over a dark row (a black or deep blue skin): the designed dark label
    /// would vanish there.
    vx::Color lightLabelColor = vx::Color::white();

    /// The label gets the text (its storage reused), the row image the colour; the label keeps
    /// its designed colour over light rows and takes `lightLabelColor` over dark ones.
    void SetColorAndText(const std::string& text, const vx::Color& color);
    /// Perceived brightness of a colour (0 black .. 1 white), from its gamma-encoded channels.
    static float Brightness(const vx::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
    /// Rows darker than this get the light label.
    static constexpr float kDarkRowBrightness = 0.4f;

private:
    vx::Color designedLabelColor;
    bool designedKnown = false;
};

class OMGUI_Vexlo_InGameScoreBoard : public vx::Behaviour
{
public:
    static inline OMGUI_Vexlo_InGameScoreBoard* instance = nullptr;
    /// The rows, top to bottom.
    std::vector<Vexlo_InGameScoreBoardModule*> list;
    bool isSimpleSingleton = true;
    bool dontDestroyOnLoad = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Text* progressLabel = nullptr;
    vx::Slider* progressSlider = nullptr;
    vx::Text* tapToRestartLabel = nullptr;
    vx::Button* tapToRestartButton = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// For 100,000,000 seconds (until hidden).
    void ShowGUI();
    void ShowGUI(float duration);
    void HideGUI();
};

} // namespace vexlo
