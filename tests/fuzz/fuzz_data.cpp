// Feeds arbitrary bytes to the loaders of the data files (the size table, the name list, the
// shop catalogue, the skin list, the level catalogue, the orb looks and the grounds, chosen by
// the first byte): a bad file is refused with a message naming it, and a table that loads is
// usable as the game uses it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/ai/name_from_list_generator_zarnik.h"
#include "game/levels/levels_catalogue_file.h"
#include "game/pickups/ground_skins_file.h"
#include "game/shop/shop_catalogue_file.h"
#include "game/shop/shop_items.h"
#include "game/skins/snake_skins_list_so.h"
#include "game/snake/snake_size_list_so.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    if (data[0] & 16) {
        vexlo::EnergySkinsCatalogue energy;
        if (!vexlo::LoadEnergySkinsFromText(text, "energy_skins.json", energy, error)) {
            if (error.find("energy_skins.json") == std::string::npos || !energy.groups.empty()) std::abort();
        } else {
            // Every group dresses every orb size, and the default is one of them.
            if (!energy.defaultGroup || energy.groupsList.list.size() != energy.groups.size()) std::abort();
            for (const vexlo::EnergySkinGroupSO* g : energy.groupsList.list)
                for (const vexlo::EnergySkinSO* look : {g->smallEnergy, g->mediumEnergy, g->largeEnergy})
                    if (!look || !look->material || !look->glowPlaneMaterial) std::abort();
        }
        // The same bytes as a ground list over a one-group catalogue named "g".
        vexlo::EnergySkinsCatalogue one;
        if (!vexlo::LoadEnergySkinsFromText(
                R"({"looks": [{"name": "a", "color": "#FFFFFF"}], "groups": [{"name": "g", "smallEnergy": "a",
                    "mediumEnergy": "a", "largeEnergy": "a"}], "defaultGroup": "g"})",
                "energy_skins.json", one, error))
            std::abort();
        vexlo::GroundSkinsCatalogue grounds;
        if (!vexlo::LoadGroundSkinsFromText(text, "grounds.json", one, grounds, error)) {
            if (error.find("grounds.json") == std::string::npos || !grounds.grounds.empty()) std::abort();
            return 0;
        }
        if (grounds.defaultIndex < 0 || size_t(grounds.defaultIndex) >= grounds.grounds.size()) std::abort();
        for (const vexlo::GroundSkinDescription& g : grounds.grounds)
            if (!g.energySkinGroup || (!g.texture.empty() && vexlo::GroundPatternId(g.texture) == 0) ||
                !(g.textureTiling.x > 0 && g.textureTiling.y > 0))
                std::abort();
        return 0;
    }
    if (data[0] & 8) {
        vexlo::ThreeMinLevelsManager levels;
        if (!vexlo::LoadLevelsCatalogueFromText(text, "levels.json", levels, error)) {
            if (error.find("levels.json") == std::string::npos || !levels.levelsList.empty()) std::abort();
            return 0;
        }
        // A catalogue that loads has a selected, unlocked level and targets to divide by.
        const vexlo::LevelData* selected = levels.GetSelectedLevel();
        if (levels.levelsList.empty() || !selected || !selected->savedData.isUnlocked) std::abort();
        for (const vexlo::LevelData& level : levels.levelsList) {
            if (level.GetTargetPoints() < 1 || !level.levelsGroup) std::abort();
            (void)level.GetDescription();
        }
        return 0;
    }
    if (data[0] & 4) {
        vexlo::SnakeSkinsListSO skins;
        if (!skins.LoadFromText(text, "skins.json", error)) {
            if (error.find("skins.json") == std::string::npos || !skins.list.empty()) std::abort();
            return 0;
        }
        // A list that loads dresses any part and hands out every skin once per cycle.
        if (skins.list.empty()) std::abort();
        for (const vexlo::SnakeSkinSO& skin : skins.list) {
            if (!skin.materialType_headMaterial || skin.bodyMaterials.empty()) std::abort();
            for (int part = 0; part < 600; ++part)
                if (!skin.BodyMaterialFor(part)) std::abort();
        }
        skins.OnEnable(1);
        for (size_t i = 0; i < skins.list.size(); ++i)
            if (!skins.GetRandomUniqueSkin()) std::abort();
        if (!skins.temporaryList.empty()) std::abort();
        return 0;
    }
    if (data[0] & 2) {
        vexlo::ShopItems shop;
        if (!vexlo::LoadShopCatalogueFromText(text, "shop.json", shop, error)) {
            if (error.find("shop.json") == std::string::npos || !shop.shopItemsList.empty()) std::abort();
            return 0;
        }
        // A catalogue that loads has one start skin, unlocked, and ids the save game can hold.
        int startSelected = 0;
        for (const vexlo::ShopSingleItem& item : shop.shopItemsList) {
            startSelected += item.startSelected;
            if (item.startSelected && !item.startUnlocked) std::abort();
            if (item.uniqueSaveID.rfind("ShopSkin_", 0) != 0) std::abort();
        }
        if (shop.shopItemsList.empty() || startSelected != 1 || !shop.ValidateCatalogue()) std::abort();
        return 0;
    }
    if (data[0] & 1) {
        vexlo::NameFromListGeneratorZarnik names;
        if (!vexlo::NameFromListGeneratorZarnik::LoadFromJson(text, "names.json", names, error)) {
            if (error.find("names.json") == std::string::npos) std::abort();
        }
        return 0;
    }
    vexlo::SnakeSizeListSO sizes;
    if (!sizes.LoadFromText(text, "snake_sizes.json", error)) {
        if (error.find("snake_sizes.json") == std::string::npos || !sizes.list.empty()) std::abort();
        return 0;
    }
    if (sizes.list.empty()) std::abort();
    for (int level = -2; level < int(sizes.list.size()) + 2; ++level)
        (void)sizes.GetSnakeSizeSO(level);
    return 0;
}
