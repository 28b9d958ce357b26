#pragma once
// ColorVisionModule: puts the colour-vision palette on the game scene and keeps it there as the
// player changes the mode.

#include "engine/event/event.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/options/player_options.h"

#include <vector>

namespace vexlo {

class ManagersRefs;
class SnakeSkinSO;

/// On the scene's managers object. While enabled it follows PlayerOptionsStore::Changed at once:
/// the shared materials of every skin, of the crowns and of the orb levels take the mode's
/// colours (ColorVisionPalette), each snake's record colour (scoreboard rows, the leader arrow,
/// kill texts) follows, the player's head gets its outline, and computer snakes that would
/// look like the player to this viewer change skin. Off restores every designed colour; with
/// Off from the start nothing is touched. Disabling restores the designed colours too, so
/// shared skins never carry one scene's palette into the next.
class ColorVisionModule : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    /// Brings the scene to the mode in force (nothing when it is already there).
    void Apply();
    /// The mode the scene's colours are in.
    ColorVisionMode AppliedMode() const { return applied; }

private:
    struct Designed
    {
        vx::MaterialPtr material;
        vx::Color color, emission;
    };
    enum class Role { Skin, OrbLevel };

    void Recolour(const vx::MaterialPtr& material, Role role, int level);
    void RecolourSkins();
    void RecolourCrowns();
    void RecolourOrbs();
    void UpdateSnakes();
    void RestoreDesigned();

    ColorVisionMode applied = ColorVisionMode::Off;
    // Every material this module recoloured, with the colours it was designed in.
    std::vector<Designed> designed;
    // Skins whose seen colours this palette keeps.
    std::vector<SnakeSkinSO*> keptSkins;
    vx::ListenerId changedListener{};
};

} // namespace vexlo
