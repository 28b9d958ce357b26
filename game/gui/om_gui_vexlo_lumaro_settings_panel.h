#pragma once
// OMGUI_Vexlo_LumaroSettingsPanel: the settings panel: the vibration switch (stored under
// "IsVibrationOn") and the privacy settings of the publisher SDK.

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

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowGUI();
    void HideGUI();
    void ToggleVibration();
    void ShowPrivacySettings();

private:
    void Refresh();
};

} // namespace vexlo
