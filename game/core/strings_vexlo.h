#pragma once
// Top-notification texts. The first two are variables: cohort variants rewrite them at start-up.

#include <string>

namespace vexlo {

/// Notification texts shown by the longer start, the second chance and the rewarded speed boost.
struct StringsVexlo {
    static inline std::string STARTED_LONGER_TOP_NOTIFICATION = "Extra 50% Start ! ";
    static inline std::string IN_GAME_RV_SPEED_NOTIFICATION = "Speed Boost ! ";
    static constexpr const char* STARTED_LONGER_TOP_NOTIFICATION_CANCELLED = "Ad was cancelled ";
    static constexpr const char* SECOND_CHANCE_TOP_NOTIFICATION = "You got a second chance !";
    static constexpr const char* SECOND_CHANCE_TOP_NOTIFICATION_CANCELLED = "Ad was cancelled";

    /// Back to the texts a fresh process starts with.
    static void ResetToDefaults()
    {
        STARTED_LONGER_TOP_NOTIFICATION = "Extra 50% Start ! ";
        IN_GAME_RV_SPEED_NOTIFICATION = "Speed Boost ! ";
    }
};

} // namespace vexlo
