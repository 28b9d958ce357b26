#pragma once
// GroundSkin: one look of the arena — how its ground is shown, the water, the sky colour, the
// orbs' looks, the colour class a snake skin would vanish into, and the levels mode's
// cloned-ground and bridge looks. Also brings the hub and the module every user of a skin
// asks about.

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/pickups/ground_skin_events.h"
#include "game/pickups/ground_skins_module.h"
#include "game/skins/colors_enum.h"

#include <string>

namespace vx {
struct Prefab;
class GameObject;
} // namespace vx

namespace vexlo {

class EnergySkinGroupSO;

/// How a ground skin is shown: its own object switched on and off (0), or a shared ground
/// object coloured, textured, or both through its material.
enum class GroundTypesEnum : int { Object = 0, ColrShader = 1, textureUnlit = 2, ColrShaderWithTexture = 3 };

/// How the levels mode dresses its bridges on a ground.
enum class BridgeSkinTypeEnum : int { color = 0 };

/// The material colour property a coloured ground's top takes.
inline constexpr const char* kGroundTopColorProperty = "_TopColor";

/// On a ground skin object. A skin without an orb look group takes the registry's default
/// group when it starts, with an error naming it.
class GroundSkin : public vx::Behaviour
{
public:
    ColorsEnum colorToPreventVisibility = ColorsEnum::None;
    const EnergySkinGroupSO* energySkinGroupSO = nullptr;
    GroundTypesEnum groundType = GroundTypesEnum::Object;
    /// The ground template the levels mode clones for the arena beyond the bridge.
    const vx::Prefab* groundReference = nullptr;
    /// The arena ground shown for types 1 to 3 (the levels' template is `groundReference`).
    vx::GameObject* sharedGround = nullptr;
    bool waterEnabled = true;
    /// The main camera's background: the sky round the arena where no water covers it.
    vx::Color cameraColor3{0.05f, 0.22f, 0.36f, 1};
    vx::MaterialPtr materialReference;
    vx::Color color = vx::Color::white();
    /// A procedural texture id the front ends draw (see GroundPatternId) and its repeats.
    std::string texture;
    vx::Vector2 textureTiling{1, 1};
    /// The look of a cloned arena and of the bridges on this skin.
    vx::MaterialPtr arcadeMaterial;
    BridgeSkinTypeEnum bridgeSkinType = BridgeSkinTypeEnum::color;
    vx::Color bridgeColor = vx::Color::white();

    void Start() override;
};

/// The renderer's pattern id of a ground texture name ("checker", "hex", "rings", "stripes",
/// "dots", "grid", "waves", "sectors"); 0 for "" and for a name it does not know.
int GroundPatternId(const std::string& texture);

} // namespace vexlo
