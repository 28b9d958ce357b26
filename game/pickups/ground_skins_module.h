#pragma once
// GroundSkinsModule: shows one ground skin at a time — its ground, the water, the sky colour
// and the orbs' looks — and picks skins from the rotation list.

#include "engine/math/random.h"
#include "engine/scene/component.h"

#include <vector>

namespace vx {
class GameObject;
}

namespace vexlo {

class GroundSkin;
class ManagersRefs;

/// The scene's active ground (registered as the registry's `groundSkinsModule`). Random picks
/// draw from `lookRandom`, seeded by the scene from the game's seed without drawing from the
/// game's generator: a ground change never shifts the simulation's random sequence.
class GroundSkinsModule : public vx::Behaviour
{
public:
    /// Activating a skin first hides every other skin of the list.
    static inline bool autoDisablePreviousSkins = true;

    ManagersRefs* managersRefs = nullptr;
    vx::GameObject* waterParent = nullptr;
    /// Particular skins, for the trailer tools and the cohorts.
    GroundSkin* oldBlack = nullptr;
    GroundSkin* inkScapeGrey = nullptr;
    GroundSkin* inkScapeGreyLighert1 = nullptr;
    GroundSkin* greenAngled = nullptr;
    GroundSkin* greenFlat = nullptr;
    GroundSkin* stripedGrey = nullptr;
    GroundSkin* polyGrey = nullptr;
    GroundSkin* white = nullptr;
    GroundSkin* lastSelectedSkin = nullptr;
    /// The rotation; the levels mode walks it level by level.
    std::vector<GroundSkin*> list;
    /// Cursor for stepping through the list by hand.
    int selectedGroundIndex_NotReliable = -1;
    vx::RandomGenerator lookRandom;

    /// Makes `skin` the active ground and raises GroundSkinChanged (no showing).
    void SelectSkin(GroundSkin* skin);
    /// Hides the other skins (autoDisablePreviousSkins), shows or hides the water, sets the
    /// sky colour, shows `skin`'s ground by its type, restyles every orb with its group and
    /// raises GroundSkinChanged. Null does nothing.
    void ActivateSkin(GroundSkin* skin);
    /// ActivateSkin unless `skin` is already the active one.
    void TryActivateSkin(GroundSkin* skin);
    /// Hides `skin`'s ground: its own object (type 0) or its shared ground (types 1 to 3).
    void DeactivateSkin(GroundSkin* skin);
    /// Hides every skin of the list and the active one.
    void DeactivateAllGroundSkins();
    /// Activates a uniformly drawn entry of the list; nothing for an empty list.
    void ActivateSkinRandom();
    /// Draws with ActivateSkinRandom until the active skin differs from the one before, at
    /// most 10 draws (each draw activates its skin fully). Returns the draws made.
    int ActivateSkinRandomDifferent();
    /// Step the hand cursor by +1 / -1 with wrap-around and activate that entry.
    void ActivateNextSkin();
    void ActivatePreviousSkin();
    /// The skin of a level: entry max(levelOrder - 1, 0) of the list, wrapping round; null for
    /// an empty list.
    GroundSkin* GetLevelSkin(int levelOrder) const;

    static constexpr int kMaxDifferentDraws = 10;

private:
    void StepHandCursor(int delta);
    // Hides `skin`'s ground unless `keep` shows the same object.
    void DeactivateUnlessShared(GroundSkin* skin, GroundSkin* keep);
};

} // namespace vexlo
