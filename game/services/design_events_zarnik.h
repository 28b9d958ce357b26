#pragma once
// DesignEventsZarnik: milestones recorded once per device in the stored settings.

#include "engine/scene/component.h"

#include <string>

namespace vexlo {

/// A scene component whose one operation is static. A milestone is an integer flag under its id
/// in the stored settings: 0 or absent until it happens, then 1 for good. The flag is written to
/// disk at once, so a milestone reached just before a crash is not reported again.
class DesignEventsZarnik : public vx::Behaviour
{
public:
    /// An id to try the recorder with from a debug panel; no behaviour.
    std::string testUniqueID = "testUniqueID";

    /// False when `uniqueID` was already recorded; otherwise records it and returns true.
    /// `eventName` and `eventValue` describe the milestone for an analytics back end that takes
    /// design events; the SDK takes none, so nothing is sent.
    static bool NewDesignEventFirstTimeOnly(const std::string& uniqueID, const std::string& eventName,
                                            float eventValue);
};

} // namespace vexlo
