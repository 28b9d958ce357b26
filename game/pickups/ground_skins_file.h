#pragma once
// The ground and orb look assets of data/: energy_skins.json (orb looks, their groups and the
// default group) and grounds.json (the ground skins of the rotation and the default one).
// Each file is read whole and checked before anything of it is used.

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "game/pickups/energy_skin_so.h"
#include "game/pickups/ground_skin.h"

#include <memory>
#include <string>
#include <vector>

namespace vexlo {

/// The orb looks and their groups; addresses stay put when the catalogue is moved.
class EnergySkinsCatalogue
{
public:
    std::vector<std::unique_ptr<EnergySkinSO>> looks;
    std::vector<std::unique_ptr<EnergySkinGroupSO>> groups;
    EnergySkinGroupsList groupsList;
    const EnergySkinGroupSO* defaultGroup = nullptr;

    /// The group named `name`; null when there is none.
    const EnergySkinGroupSO* FindGroup(const std::string& name) const;
};

/// One ground skin as the file describes it; the scene builds a GroundSkin from it.
class GroundSkinDescription
{
public:
    std::string name;
    GroundTypesEnum groundType = GroundTypesEnum::ColrShader;
    const EnergySkinGroupSO* energySkinGroup = nullptr;
    bool waterEnabled = true;
    vx::Color cameraColor{0.05f, 0.22f, 0.36f, 1};
    vx::Color color = vx::Color::white();
    std::string texture;
    vx::Vector2 textureTiling{1, 1};
    vx::Color bridgeColor = vx::Color::white();
    ColorsEnum colorToPreventVisibility = ColorsEnum::None;
    /// Left out of the rotation in the "RemoveNewGrounds" cohort.
    bool isNew = false;
    /// False for a ground that only a cohort brings into the rotation.
    bool inRotation = true;
};

/// The rotation in file order and the index of the default skin in it.
class GroundSkinsCatalogue
{
public:
    std::vector<GroundSkinDescription> grounds;
    int defaultIndex = 0;
};

/// Loads energy_skins.json. False, with "<file>: field \"...\": what was expected", when bad.
bool LoadEnergySkins(const std::string& path, EnergySkinsCatalogue& out, std::string& error);
bool LoadEnergySkinsFromText(const std::string& text, const std::string& sourceName,
                             EnergySkinsCatalogue& out, std::string& error);
/// Loads grounds.json, whose grounds name groups of `energy`. False, with a message, when bad.
bool LoadGroundSkins(const std::string& path, const EnergySkinsCatalogue& energy, GroundSkinsCatalogue& out,
                     std::string& error);
bool LoadGroundSkinsFromText(const std::string& text, const std::string& sourceName,
                             const EnergySkinsCatalogue& energy, GroundSkinsCatalogue& out,
                             std::string& error);

} // namespace vexlo
