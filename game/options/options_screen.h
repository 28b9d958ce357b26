#pragma once
// OMGUI_Vexlo_OptionsScreen: the player's options screen, reached from the main menu and the
// pause screen. Every row stores its choice at once (PlayerOptionsStore::Set), and the game
// follows it at once; the rows show what is in force whenever anything changes it.

#include "engine/event/event.h"
#include "engine/scene/component.h"

#include <string>

namespace vx {
class GameObject;
class Slider;
class Text;
} // namespace vx

namespace vexlo {

class ShowGUIFor;
struct PlayerOptions;

/// Registration: overwrite. The sliders work in whole percent over the options' ranges
/// (PlayerOptions' limits); the cycling rows step through their choices and wrap. The vsync
/// row is shown on desktops only and the render-scale row in browsers only; they share one
/// place on the screen. Escape (the phone's back button) closes it, and only it, when it is up.
class OMGUI_Vexlo_OptionsScreen : public vx::Behaviour
{
public:
    static inline OMGUI_Vexlo_OptionsScreen* instance = nullptr;
    bool isSimpleSingleton = true;
    ShowGUIFor* showGUIFor = nullptr;

    vx::Text* colorVisionLabel = nullptr;
    vx::Text* leftHandedLabel = nullptr;
    vx::Text* joystickSizeLabel = nullptr;
    vx::Slider* joystickSizeSlider = nullptr;
    vx::Text* deadZoneLabel = nullptr;
    vx::Slider* deadZoneSlider = nullptr;
    vx::Text* sensitivityLabel = nullptr;
    vx::Slider* sensitivitySlider = nullptr;
    vx::Text* textSizeLabel = nullptr;
    vx::Slider* textSizeSlider = nullptr;
    vx::Text* reducedMotionLabel = nullptr;
    vx::Text* frameRateLabel = nullptr;
    vx::Text* vsyncLabel = nullptr;
    vx::GameObject* vsyncRow = nullptr;
    vx::Text* renderScaleLabel = nullptr;
    vx::Slider* renderScaleSlider = nullptr;
    vx::GameObject* renderScaleRow = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowGUI();
    void HideGUI();
    /// Shows the registered screen; nothing without one.
    static void TryShowGUI();
    bool IsShown() const;
    /// The screen is up or was closed by Escape this frame: this frame's Escape is its own.
    static bool TakesEscape();

    void CycleColorVision();
    void ToggleLeftHanded();
    void ToggleReducedMotion();
    void CycleFrameRate();
    void ToggleVsync();
    /// The sliders' values, in whole percent.
    void SetJoystickSizePercent(float percent);
    void SetDeadZonePercent(float percent);
    void SetSensitivityPercent(float percent);
    void SetTextSizePercent(float percent);
    void SetRenderScalePercent(float percent);

    /// The rows' captions for these options.
    static std::string ColorVisionCaption(const PlayerOptions& o);
    static std::string LeftHandedCaption(const PlayerOptions& o);
    static std::string JoystickSizeCaption(const PlayerOptions& o);
    static std::string DeadZoneCaption(const PlayerOptions& o);
    static std::string SensitivityCaption(const PlayerOptions& o);
    static std::string TextSizeCaption(const PlayerOptions& o);
    static std::string ReducedMotionCaption(const PlayerOptions& o);
    static std::string FrameRateCaption(const PlayerOptions& o);
    static std::string VsyncCaption(const PlayerOptions& o);
    static std::string RenderScaleCaption(const PlayerOptions& o);

private:
    void Refresh();
    vx::ListenerId changedId = 0;
    int escapeFrame = -1;
};

} // namespace vexlo
