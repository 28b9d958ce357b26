/*
 * Keeps the dot on a button in step with a bool in the save store. The member methods save under
 * uniqueSaveID and switch the image at once. The static ones only write, so a button already on
 * screen picks the change up when UpdateNotificationState next runs, for example on enable. The
 * optional record is stored beside the bool and plays no part in whether the dot shows.
 */
#include "game/gui/one_method_gui_button_notification.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/storage/save_game.h"
#include "engine/ui/image.h"

namespace vexlo {

bool OneMethodGUIButtonNotification::GetNotificationExists(const std::string& id)
{
    // Hiding stores false and keeps the key, so the key's existence alone does not mean there is a
    // dot.
    return vx::SaveGame::Exists(id) && vx::SaveGame::LoadBool(id, false);
}

void OneMethodGUIButtonNotification::ShowDot(bool show)
{
    if (notificationImage) notificationImage->gameObject().SetActive(show);
}

void OneMethodGUIButtonNotification::UpdateNotificationState()
{
    ShowDot(GetNotificationExists(uniqueSaveID));
}

void OneMethodGUIButtonNotification::SaveShowNotification()
{
    vx::SaveGame::SaveBool(uniqueSaveID, true);
    ShowDot(true);
}

void OneMethodGUIButtonNotification::SaveHideNotification()
{
    vx::SaveGame::SaveBool(uniqueSaveID, false);
    ShowDot(false);
}

void OneMethodGUIButtonNotification::SaveShowNotificationStatic(const std::string& id)
{
    vx::SaveGame::SaveBool(id, true);
}

void OneMethodGUIButtonNotification::SaveShowNotificationStatic(const std::string& id,
                                                                const OMGUINotificationData& data)
{
    vx::SaveGame::SaveBool(id, true);
    nlohmann::json record{{"showNotification", data.showNotification}, {"sourceItemID", data.sourceItemID}};
    // The prefix keeps the record apart from the bool: for the id "shop" the bool is under "shop"
    // and the record under "OMGUIPrefixshop".
    vx::SaveGame::SaveRecord(GetV1UniqueSaveID(id), record);
}

void OneMethodGUIButtonNotification::SaveHideNotificationStatic(const std::string& id)
{
    // Only the bool changes; a record saved earlier under the prefixed key keeps its contents.
    vx::SaveGame::SaveBool(id, false);
}

OMGUINotificationData OneMethodGUIButtonNotification::LoadV1Data(const std::string& id)
{
    OMGUINotificationData data;
    const std::string key = GetV1UniqueSaveID(id);
    if (!vx::SaveGame::Exists(key)) return data;
    const nlohmann::json record = vx::SaveGame::LoadRecord(key);
    const auto bad = [&key] {
        vx::Log::Error("the notification record '" + key + "' is not readable; no dot is shown for it");
    };
    if (!record.is_object()) {
        bad();
        return data;
    }
    const auto show = record.find("showNotification");
    const auto source = record.find("sourceItemID");
    // Both types are checked before either field is read, since get on a wrong type throws and a
    // bad record must give plain defaults, not a half-filled result. A missing field is accepted
    // and keeps its default.
    if ((show != record.end() && !show->is_boolean()) || (source != record.end() && !source->is_string())) {
        bad();
        return data;
    }
    if (show != record.end()) data.showNotification = show->get<bool>();
    if (source != record.end()) data.sourceItemID = source->get<std::string>();
    return data;
}

} // namespace vexlo
