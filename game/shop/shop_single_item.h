#pragma once
// ShopSingleItem: one skin of the shop catalogue, with its saved locked/selected record.

#include <nlohmann/json.hpp>

#include <string>

namespace vx {
struct Prefab;
}

namespace vexlo {

class SnakeSkinSO;

/// The saved state of one item: unlocked, and whether it is the selected (worn) one.
struct ShopSingleItemSavedData
{
    bool isUnlocked = false;
    bool isSelected = false;

    nlohmann::json ToJson() const;
    /// False when a field is missing or not a bool.
    static bool FromJson(const nlohmann::json& json, ShopSingleItemSavedData& out);
};

/// One catalogue entry. Designer fields come from data/shop.json; `savedData` is runtime state
/// replaced on every load; `vexloSkinSO` is resolved from `skinID` by the skins list.
class ShopSingleItem
{
public:
    std::string displayName;
    /// Identity of the item and its save key; shares the save game's key space with every
    /// other key, so the catalogue prefixes it.
    std::string uniqueSaveID;
    /// UI sprite id: "skin/" + skinID, drawn by the front end from the skin's own data.
    std::string shopIcon;
    /// The item's 3D art, for PlayerShopHandler (this game's skins draw from `vexloSkinSO`).
    const vx::Prefab* artTemplate = nullptr;
    bool enabledMine = true;
    int price = 0;
    bool isAchievementType = false;
    std::string achievemntTypeUniqueSaveID;
    int achievementPointsToUnlock = 100;
    bool startUnlocked = false;
    bool startSelected = false;
    ShopSingleItemSavedData savedData;
    const vx::Prefab* ballArtTemplate = nullptr;
    /// The skin this item stands for, as named in the catalogue file.
    std::string skinID;
    const SnakeSkinSO* vexloSkinSO = nullptr;

    const std::string& DisplayName() const { return displayName; }
    /// "Selected " + display name.
    std::string GetSelectedString() const { return "Selected " + displayName; }
};

} // namespace vexlo
