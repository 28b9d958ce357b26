#pragma once
// The top notification as the advert flows and managers call it.

#include "game/services/top_notifier.h"

#include <string>

namespace vexlo {

/// A notifier that shows on the toolkit's top notification (when one exists).
TopNotifier ScreenTopNotifier();
/// Shows `text` for `seconds` with the default icon or the empty one; nothing without a screen.
void ShowTopNotification(const std::string& text, TopNotificationIcon icon, float seconds);

} // namespace vexlo
