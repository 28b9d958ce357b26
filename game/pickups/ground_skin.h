#pragma once
// GroundSkin and GroundSkinsModule: the arena ground's look — the colour class a skin would
// vanish into, the ground's colour and the levels mode's cloned-ground and bridge looks — and the
// hub that tells when the ground changed.

#include "engine/event/event.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/skins/colors_enum.h"

#include <vector>

namespace vx {
struct Prefab;
class GameObject;
} // namespace vx

namespace vexlo {

/// How a ground skin is shown: its own object switched on and off (0), or a shared ground
/// object coloured, textured, or both through its material.
enum class GroundTypesEnum : int { Object = 0, ColrShader = 1, textureUnlit = 2, ColrShaderWithTexture = 3 };

/// On a ground skin object: the colour class of skins that would vanish on it (None: no skin
/// does), and how the arena, a cloned arena and the bridge look with it.
class GroundSkin : public vx::Behaviour
{
public:
    ColorsEnum colorToPreventVisibility = ColorsEnum::None;
    GroundTypesEnum groundType = GroundTypesEnum::Object;
    /// The ground template the levels mode clones for the arena beyond the bridge.
    const vx::Prefab* groundReference = nullptr;
    /// The arena ground shown for this skin (types 1 to 3) and the material it is coloured with.
    vx::GameObject* sharedGround = nullptr;
    vx::MaterialPtr materialReference;
    vx::Color color = vx::Color::white();
    /// The look of a cloned arena and of the bridges on this skin.
    vx::MaterialPtr arcadeMaterial;
    vx::Color bridgeColor = vx::Color::white();
};

/// Static hub: the active ground changed.
class GroundSkinEvents
{
public:
    static inline vx::Event<> GroundSkinChanged;
    static void LaunchGroundSkinChanged() { GroundSkinChanged.Raise(); }
    static void ClearAll() { GroundSkinChanged = {}; }
};

/// The scene's active ground (registered as the registry's `groundSkinsModule`).
class GroundSkinsModule : public vx::Behaviour
{
public:
    GroundSkin* lastSelectedSkin = nullptr;
    /// The rotation; the levels mode walks it level by level.
    std::vector<GroundSkin*> list;
    /// Set by the levels mode: each level names its ground, so no random pick may replace it.
    bool disableRandomSkinSystem = false;

    /// Makes `skin` the active ground and raises GroundSkinChanged.
    void SelectSkin(GroundSkin* skin)
    {
        lastSelectedSkin = skin;
        GroundSkinEvents::LaunchGroundSkinChanged();
    }
    /// Shows `skin` on the arena (its own object, or the shared ground in its colour) and makes
    /// it the active ground. Null does nothing.
    void ActivateSkin(GroundSkin* skin);
    /// The skin of a level: entry max(levelOrder - 1, 0) of the list, wrapping round; null for
    /// an empty list.
    GroundSkin* GetLevelSkin(int levelOrder) const;
};

} // namespace vexlo
