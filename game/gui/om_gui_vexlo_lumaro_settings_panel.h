#pragma once
// OMGUI_Vexlo_LumaroSettingsPanel: the settings panel: the vibration switch (stored under
// "IsVibrationOn"), the privacy settings of the publisher SDK, and the player's choice of the
// levels, items and fever modes (stored settings, applied at the next launch).

#include "engine/scene/component.h"

namespace vx {
class Button;
class Text;
} // namespace vx

namespace vexlo {

class ShowGUIFor;

/// Registration: overwrite. Showing it reads the stored switch, so the label always tells the
/// truth; a press flips, stores and applies it at once.
class OMGUI_Vexlo_LumaroSettingsPanel : public vx::Behaviour
{
public:
    static inline OMGUI_Vexlo_LumaroSettingsPanel* instance = nullptr;
    static constexpr const char* kVibrationOnText = "Vibration: On";
    static constexpr const char* kVibrationOffText = "Vibration: Off";
    bool isSimpleSingleton = true;
    ShowGUIFor* showGUIFor = nullptr;
    vx::Button* vibrationButton = nullptr;
    vx::Text* vibrationLabel = nullptr;
    /// Captions of the levels, items and fever switches.
    vx::Text* modeLabels[3] = {nullptr, nullptr, nullptr};
    /// Says a mode change waits for the next launch; shown once a mode was changed.
    vx::Text* nextLaunchLabel = nullptr;
    static constexpr const char* kNextLaunchText = "Mode changes apply at the next launch";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowGUI();
    void HideGUI();
    void ToggleVibration();
    void ShowPrivacySettings();
    /// Flips a mode (0 levels, 1 items, 2 fever) from what the next launch would play and stores it.
    void ToggleMode(int mode);

private:
    void Refresh();
};

} // namespace vexlo
