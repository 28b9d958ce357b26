#pragma once
// GameData: the data assets of data/, loaded and validated once at start-up.

#include "game/ai/name_from_list_generator_zarnik.h"
#include "game/levels/three_min_levels_manager.h"
#include "game/pickups/ground_skins_file.h"
#include "game/skins/snake_skins_list_so.h"
#include "game/shop/shop_items.h"
#include "game/snake/snake_size_list_so.h"
#include "game/util/timey_tracker.h"

#include <string>
#include <vector>

namespace vexlo {

/// The loaded data assets the scene builder hands to the components.
class GameData {
public:
    SnakeSizeListSO snakeSizes;
    /// Every snake skin; the scene enables it (seeds its draws) and builds its templates.
    SnakeSkinsListSO snakeSkins;
    NameFromListGeneratorZarnik names;
    /// The skin catalogue with its runtime state (loaded from the save game when enabled), and
    /// the container asset that points at it.
    ShopItems shopItems;
    ShopItemsContainer shopItemsContainer;
    /// The main menu's tips: localization terms shown in turn, and the save key of the turn.
    std::string tipsUniqueID;
    std::vector<std::string> tipKeys;
    /// The levels mode's sequence (saved state loaded when the manager is enabled).
    ThreeMinLevelsManager levels;
    /// The orb looks and the ground skins the scene builds its rotation from.
    EnergySkinsCatalogue energySkins;
    GroundSkinsCatalogue groundSkins;
    /// Not loaded from a file: its records live in the save game and last the whole process.
    TimeyTracker timeyTracker;

    /// Loads every asset from the data directory. False, with a message naming the file, the
    /// field and what was expected, when any file is bad; the loaded data is then unchanged.
    static bool Load(std::string& error);
    /// The loaded data (empty tables before a successful Load).
    static GameData& Get();
};

} // namespace vexlo
