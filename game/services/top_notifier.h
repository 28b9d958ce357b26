#pragma once
// TopNotifier: how advert flows put a short message on the top banner.

#include <functional>
#include <string>

namespace vexlo {

/// Which icon the top notification shows with its text.
enum class TopNotificationIcon { Default, Empty };

/// Shows `text` on the top banner for `seconds` of real time (a new one replaces the current
/// one). The screen toolkit's top notification provides it; an empty notifier shows nothing.
using TopNotifier = std::function<void(const std::string& text, TopNotificationIcon icon, float seconds)>;

} // namespace vexlo
