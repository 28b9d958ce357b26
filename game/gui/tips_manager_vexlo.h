#pragma once
// TipsManagerVexlo: the tip of the day on the main menu, one translated tip per menu visit, in
// turn, resuming after a restart where the last run stopped.

#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexlo {

class ManagersRefs;
class SavedListString;

/// Tip keys are localization terms; a key without a translation logs an error and shows an
/// empty tip.
class TipsManagerVexlo : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    SavedListString* savedListString = nullptr;
    std::string lastTipKey;

    void Start() override;

    /// Advances the rotation (saving its position) and shows the new tip on the menu.
    void ShowNextLabel();
    /// The translation of the current tip, without advancing.
    std::string GetCurrentString();

    /// Reads data/tips.json: {"uniqueID": save key, "tips": [terms]}. False, with a message
    /// naming the file and the field, when it is malformed.
    static bool LoadFromJson(std::string_view text, const std::string& fileName, std::string& uniqueID,
                             std::vector<std::string>& keys, std::string& error);
    static bool LoadFromFile(const std::string& path, std::string& uniqueID, std::vector<std::string>& keys,
                             std::string& error);

private:
    static std::string TranslateTip(const std::string& key);
};

} // namespace vexlo
