/*
 * Shows a panel of switches whose captions are rebuilt from the settings themselves. Each toggle
 * stores its new value first and then calls Refresh, which reads it back, so no second copy of the
 * state is kept here.
 */
#include "game/gui/om_gui_vexlo_lumaro_settings_panel.h"

#include "engine/scene/game_object.h"
#include "engine/sdk/sdk.h"
#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"
#include "game/services/ombrel_manager_vexlo.h"
#include "game/services/vibration_setting.h"
#include "game/services/zarnik_settings.h"
#include "game/variants/cohort_test.h"

namespace vexlo {

void OMGUI_Vexlo_LumaroSettingsPanel::Awake()
{
    RegisterScreen(instance, this, ScreenRegistration::Overwrite, isSimpleSingleton);
}

void OMGUI_Vexlo_LumaroSettingsPanel::Start()
{
    VibrationSetting::LoadAndApply();
    Refresh();
}

void OMGUI_Vexlo_LumaroSettingsPanel::OnDestroy() { UnregisterScreen(instance, this); }

void OMGUI_Vexlo_LumaroSettingsPanel::ShowGUI()
{
    // Loading must come before Refresh, because the caption is read from
    // ZarnikSettings::isVibrationOn and would otherwise show the value from before the load.
    VibrationSetting::LoadAndApply();
    Refresh();
    if (showGUIFor) showGUIFor->ShowGUI(kShowUntilHiddenShort, 0, false);
}

void OMGUI_Vexlo_LumaroSettingsPanel::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

void OMGUI_Vexlo_LumaroSettingsPanel::ToggleVibration()
{
    VibrationSetting::Set(!ZarnikSettings::isVibrationOn);
    Refresh();
}

void OMGUI_Vexlo_LumaroSettingsPanel::ShowPrivacySettings()
{
    if (OmbrelManagerVexlo::instance) OmbrelManagerVexlo::instance->ShowGDPRSettings();
}

void OMGUI_Vexlo_LumaroSettingsPanel::ToggleMode(int mode)
{
    // Rejects numbers outside the three modes before the cast, so a call with 3 stores nothing and
    // leaves the captions alone.
    if (mode < 0 || mode > 2) return;
    const VariantMode m = VariantMode(mode);
    // The flip starts from the state in effect for the configured cohort, the same one the caption
    // shows, so a mode captioned On is stored as off.
    VariantModeChoice::Set(m, !VariantModeChoice::IsOn(m, vx::Sdk::config().cohort));
    if (nextLaunchLabel) nextLaunchLabel->gameObject().SetActive(true);
    Refresh();
}

void OMGUI_Vexlo_LumaroSettingsPanel::Refresh()
{
    if (vibrationLabel) vibrationLabel->text = ZarnikSettings::isVibrationOn ? kVibrationOnText : kVibrationOffText;
    // The order must match the VariantMode values and modeLabels, since one index serves all
    // three.
    static const char* const names[3] = {"Levels", "Items", "Fever"};
    for (int i = 0; i < 3; ++i)
        if (modeLabels[i])
            modeLabels[i]->text = std::string(names[i]) +
                                  (VariantModeChoice::IsOn(VariantMode(i), vx::Sdk::config().cohort) ? ": On" : ": Off");
}

} // namespace vexlo
