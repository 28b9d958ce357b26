#pragma once
// SnakeSkinModule: dresses one snake in a skin — head model, body parts, colour, spacing,
// outline and eyes — and keeps computer snakes from looking like the player or the ground.

#include "engine/event/event.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <vector>

namespace vexlo {

class SnakeRefsCore;
class SnakeSkinSO;
class SnakeSkinsListSO;
class SnakeSkin_3DModelHeadRefs;
class SnakeBodyPart;

/// On every snake root. ApplySkin runs in this order: spacing values, AI name, the head model
/// swapped for a pooled copy of the skin's, the body re-dressed (or rebuilt on a new body
/// template) at the same length and poses, the player record's colour, the level progress bar
/// (local player), outline, eyes, then LocalPlayerChangedSkin (local player).
class SnakeSkinModule : public vx::Behaviour
{
public:
    /// Computer snakes take their skin's AI name (a cohort may switch it on).
    static inline bool useSkinNames = false;

    SnakeRefsCore* snakeRefsCore = nullptr;
    bool localPlayerUniqueSkinEnabled = true;
    const SnakeSkinSO* testSkin = nullptr;
    const SnakeSkinSO* selectedSkin = nullptr;
    /// The worn skin's first body material (the flash restores each part's own pattern material).
    vx::MaterialPtr bodyPartMaterial;
    vx::MaterialPtr headMaterial;
    int trailer_LastSelectedSkinIndex_NotReliable = -1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Dresses the snake in `skin` (see the class comment); null does nothing.
    void ApplySkin(const SnakeSkinSO* skin);
    /// A skin from the registry's draw bag; with localPlayerUniqueSkinEnabled a computer snake
    /// draws one that neither looks like the player nor vanishes on the ground.
    void ApplySkinRandom();
    /// The shop's selected skin; with `onlyApplyIfChanged`, nothing when it is worn already.
    void ApplySelectedShopSkin(bool onlyApplyIfChanged);
    /// A new body part takes the worn skin's material for its index.
    void UpdateBodyPartWithSkinParams(SnakeBodyPart& part) const;
    /// Gives a placed head model and a body part the skin's materials (material skins only).
    static void UpdateHeadTemplateWithSkin(const SnakeSkinSO& skin, SnakeSkin_3DModelHeadRefs* headRefs,
                                           SnakeBodyPart* bodyPart);
    /// Re-skins a computer snake that looks like the player or would vanish on the ground.
    void OnUpdateSkinToPreventDuplicates();
    void ChangeSkinIfSameAsLocalPlayer();
    /// Tools: step through the list, or wear `testSkin`.
    void Trailer_NextSkin();
    void Trailer_PreviousSkin();
    void TestApplyTestSkin();

private:
    SnakeSkinsListSO* List() const;
    void ReplaceHeadModel(const SnakeSkinSO& skin);
    void RedressBody(const SnakeSkinSO& skin);
    void ColourProgressBar(const SnakeSkinSO& skin) const;

    std::vector<vx::Vector3> partPositions; // reused by a body rebuild
    vx::ListenerId playerSkinListener{};
    vx::ListenerId groundListener{};
};

} // namespace vexlo
