/*
 * Shows a banner with an icon and a text and hides it when its timer ends. ShowNotification writes
 * the content first, then activates the canvas, restarts the scale animation and restarts the
 * timer; the default-duration form only supplies the time. There is one set of widgets and one
 * timer handle, so a new notification takes over from the one on screen.
 */
#include "game/gui/one_method_gui_top_notification.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/screen_timer.h"
#include "game/util/scale_up_down.h"

namespace vexlo {

void OneMethodGUITopNotification::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::First, true, ScreenSurvival::FlagRootOnly,
                              dontDestroyOnLoad);
}

void OneMethodGUITopNotification::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OneMethodGUITopNotification::Start()
{
    if (autoDisableGameObject) (canvasGameObject ? *canvasGameObject : gameObject()).SetActive(false);
}

void OneMethodGUITopNotification::ShowNotification(float duration, const std::string& iconSprite,
                                                   const std::string& text)
{
    if (label) label->text = text;
    if (iconImage) {
        // Both choices are existing strings, so the reference picks one without a copy. The
        // fallback comes before the comparison below, which means a default equal to emptySprite
        // also hides the icon.
        const std::string& sprite = iconSprite.empty() ? defaultIconSprite : iconSprite;
        iconImage->sprite = sprite;
        // The blank sprite shows nothing at all (not a plain rectangle).
        iconImage->SetEnabled(sprite != emptySprite);
    }
    if (canvasGameObject) canvasGameObject->SetActive(true);
    if (scaleUpDown) scaleUpDown->ResetScaleAndStartAnimation(1);
    RestartScreenTimer(timerRef, duration, *this, [this] { HideNotification(); });
}

void OneMethodGUITopNotification::ShowNotificationDefaultDuration(const std::string& iconSprite,
                                                                  const std::string& text)
{
    ShowNotification(kDefaultDuration, iconSprite, text);
}

void OneMethodGUITopNotification::HideNotification()
{
    if (canvasGameObject) canvasGameObject->SetActive(false);
}

} // namespace vexlo
