/*
 * Two small behaviours publish themselves through a static instance. One switches a canvas object
 * on and off on request, and the other switches a camera object off from its own update.
 */
#include "game/gui/om_gui_vexlo_banner_ad_black_bar.h"

#include "engine/scene/game_object.h"
#include "game/gui/screen_registration.h"

namespace vexlo {

void OMGUI_Vexlo_BannerAdBlackBar::Awake()
{
    RegisterScreen(instance, this, ScreenRegistration::Overwrite, isSimpleSingleton);
}

void OMGUI_Vexlo_BannerAdBlackBar::OnDestroy() { UnregisterScreen(instance, this); }

void OMGUI_Vexlo_BannerAdBlackBar::ShowGUI()
{
    if (canvasGO) canvasGO->SetActive(true);
}

void OMGUI_Vexlo_BannerAdBlackBar::HideGUI()
{
    if (canvasGO) canvasGO->SetActive(false);
}

void OMGUI_Vexlo_GUIRenderDelayBugSolver::Awake()
{
    RegisterScreen(instance, this, ScreenRegistration::Overwrite, isSimpleSingleton);
}

void OMGUI_Vexlo_GUIRenderDelayBugSolver::OnDestroy() { UnregisterScreen(instance, this); }

void OMGUI_Vexlo_GUIRenderDelayBugSolver::Update()
{
    // The activeSelf check skips the call once the camera is off. If something turns the camera on
    // again, the next update turns it off for as long as the flag is set.
    if (deactivateOnUpdate && cameraGameObject && cameraGameObject->activeSelf()) cameraGameObject->SetActive(false);
}

} // namespace vexlo
