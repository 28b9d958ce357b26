#include "game/gui/screen_top_notifier.h"

#include "game/gui/one_method_gui_top_notification.h"

namespace vexlo {

void ShowTopNotification(const std::string& text, TopNotificationIcon icon, float seconds)
{
    OneMethodGUITopNotification* n = OneMethodGUITopNotification::instance;
    if (!n) return;
    // An empty sprite name selects the default icon; the empty sprite shows none.
    n->ShowNotification(seconds, icon == TopNotificationIcon::Empty ? n->emptySprite : std::string(), text);
}

TopNotifier ScreenTopNotifier() { return &ShowTopNotification; }

} // namespace vexlo
