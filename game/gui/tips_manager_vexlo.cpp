/*
 * Takes the next key from a saved rotation, translates it and writes the result on the main menu's
 * tip label. Reading the current tip uses the same translation but leaves the rotation where it
 * is. The two static loaders stand apart from that path: the file version reads the whole file and
 * passes its text to the JSON version, which fills the caller's save key and key list and touches
 * no member.
 */
#include "game/gui/tips_manager_vexlo.h"

#include "engine/localization/localization.h"
#include "engine/log/log.h"
#include "engine/ui/text.h"
#include "game/core/managers_refs.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/shop/saved_list_string.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace vexlo {

void TipsManagerVexlo::Start() { ShowNextLabel(); }

std::string TipsManagerVexlo::TranslateTip(const std::string& key)
{
    std::string text;
    if (vx::Localization::TryGetTranslation(key, text)) return text;
    vx::Log::Error("No translation found for term = " + key + "In tips manager");
    return std::string();
}

void TipsManagerVexlo::ShowNextLabel()
{
    // Without a rotation the label keeps the text it already has.
    if (!savedListString) return;
    // The rotation moves on here, before a translation or a menu is found, so a tip that cannot be
    // shown is still used up and its key stays in lastTipKey.
    lastTipKey = savedListString->GetNextItem();
    const std::string text = TranslateTip(lastTipKey);
    ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    OMGuiVexloMainMenu* menu = refs && refs->oMGuiVexloMainMenu ? refs->oMGuiVexloMainMenu : OMGuiVexloMainMenu::instance;
    if (menu && menu->tipsLabel) menu->tipsLabel->text = text;
}

std::string TipsManagerVexlo::GetCurrentString()
{
    if (!savedListString) return std::string();
    // An untranslated key logs its error again on each call.
    return TranslateTip(savedListString->GetCurrentItem());
}

bool TipsManagerVexlo::LoadFromJson(std::string_view text, const std::string& fileName, std::string& uniqueID,
                                    std::vector<std::string>& keys, std::string& error)
{
    // The final false turns parse exceptions off: broken text comes back as a discarded value,
    // which the next test rejects together with valid JSON that is not an object.
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = fileName + ": expected a JSON object with \"uniqueID\" and a \"tips\" list";
        return false;
    }
    const auto id = doc.find("uniqueID");
    // The type test must come before get_ref, which throws when the value is not a string.
    if (id == doc.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
        error = fileName + ": field \"uniqueID\": expected a non-empty string";
        return false;
    }
    const auto tips = doc.find("tips");
    if (tips == doc.end() || !tips->is_array() || tips->empty()) {
        error = fileName + ": field \"tips\": expected a non-empty array of localization terms";
        return false;
    }
    // Entries gather in a local list so that a bad one halfway leaves the caller's keys untouched:
    // ["a", 5] fails with "tips[1]" and returns nothing of "a".
    std::vector<std::string> loaded;
    for (size_t i = 0; i < tips->size(); ++i) {
        const nlohmann::json& entry = (*tips)[i];
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            error = fileName + ": field \"tips[" + std::to_string(i) + "]\": expected a non-empty string";
            return false;
        }
        loaded.push_back(entry.get<std::string>());
    }
    // Both outputs are written only after the last check, so a failed load changes nothing but the
    // error.
    uniqueID = id->get<std::string>();
    keys = std::move(loaded);
    return true;
}

bool TipsManagerVexlo::LoadFromFile(const std::string& path, std::string& uniqueID, std::vector<std::string>& keys,
                                    std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read: expected the tips file";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return LoadFromJson(buffer.str(), path, uniqueID, keys, error);
}

} // namespace vexlo
