/*
 * Copies the shop's coins, skins and achievement counters into one JSON object, following the
 * scene's manager references to the catalogue. It only reads, and leaves the state line untouched
 * when either the references or the shop are null.
 */
#include "app/common/shop_state_probe.h"

#include "game/core/managers_refs.h"
#include "game/shop/om_gui_shop_items.h"
#include "game/shop/shop_items.h"

namespace vexlo::app {

void CollectShopState(nlohmann::ordered_json& state)
{
    ManagersRefs* refs = ManagersRefs::instance;
    ShopItems* shop = refs ? refs->shopItems : nullptr;
    if (!shop) return;
    nlohmann::ordered_json s;
    s["coins"] = shop->Coins();
    // Reading the selection as the game does, without its repair step's log line.
    const ShopSingleItem* selected = nullptr;
    // The first item saved as selected wins. Only if there is none does the next loop look at
    // startSelected, and there the last match wins: with items 2 and 5 marked, 5 is reported.
    for (const ShopSingleItem& item : shop->shopItemsList)
        if (!selected && item.savedData.isSelected) selected = &item;
    if (!selected)
        for (const ShopSingleItem& item : shop->shopItemsList)
            if (item.startSelected) selected = &item;
    s["selected"] = selected ? selected->skinID : std::string();
    const ShopSingleItem* browsed = shop->GetTemporarySelectedItem();
    s["browsed"] = browsed ? browsed->skinID : std::string();
    s["open"] = OMGUI_ShopItems::instance && OMGUI_ShopItems::instance->IsShown();
    // Starting from an explicit array makes an empty list print as [] instead of null; the
    // achievements object below does the same with {}.
    nlohmann::ordered_json unlocked = nlohmann::ordered_json::array();
    for (const ShopSingleItem& item : shop->shopItemsList)
        if (item.savedData.isUnlocked) unlocked.push_back(item.skinID);
    s["unlocked"] = unlocked;
    nlohmann::ordered_json achievements = nlohmann::ordered_json::object();
    for (const AchievementType& a : shop->achievementTypesList)
        achievements[a.uniqueSaveID] = {{"points", a.savedData.collectedPoints},
                                        {"best", a.savedData.achievementHighscore}};
    s["achievements"] = achievements;
    state["shop"] = s;
}

} // namespace vexlo::app
