#pragma once
// OneMethodGUIButtonNotification: the persisted dot on a button ("something new here"). The dot
// shows while the bool saved under uniqueSaveID is true; a record of what raised it is kept
// under "OMGUIPrefix" + the id.

#include "engine/scene/component.h"

#include <string>

namespace vx {
class Image;
}

namespace vexlo {

/// The saved record beside a notification dot.
struct OMGUINotificationData
{
    bool showNotification = false;
    std::string sourceItemID;
};

class OneMethodGUIButtonNotification : public vx::Behaviour
{
public:
    static inline const std::string uniqueIDPrefix = "OMGUIPrefix";
    std::string uniqueSaveID = "NotSet";
    vx::Image* notificationImage = nullptr;

    void OnEnable() override { UpdateNotificationState(); }

    /// Shows the dot when the key exists and holds true; hides it otherwise.
    void UpdateNotificationState();
    void SaveShowNotification();
    void SaveHideNotification();

    /// The saved bool under the id, false when the key was never stored.
    static bool GetNotificationExists(const std::string& id);
    static void SaveShowNotificationStatic(const std::string& id);
    static void SaveShowNotificationStatic(const std::string& id, const OMGUINotificationData& data);
    static void SaveHideNotificationStatic(const std::string& id);
    /// The record under "OMGUIPrefix" + id; a record not to show when there is none (or it is
    /// unreadable, which the save store reports).
    static OMGUINotificationData LoadV1Data(const std::string& id);
    static std::string GetV1UniqueSaveID(const std::string& id) { return uniqueIDPrefix + id; }

private:
    void ShowDot(bool show);
};

} // namespace vexlo
