#pragma once
// SnakeOutlineModule: the coloured rim around a snake's head model.

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace vexlo {

class SnakeRefsCore;
class SnakeSkinSO;

/// The outline is the head renderer's outline effect, in the worn skin's outline colour. The
/// player's own snake wears it in every colour-vision mode but Off, whatever its skin says.
class SnakeOutlineModule : public vx::Behaviour
{
public:
    SnakeRefsCore* snakeRefsCore = nullptr;
    bool enableOutline = true;
    bool enableForLocalPlayerOnly = true;
    float outlineWidth = 2;
    vx::OutlineMode outlineMode = vx::OutlineMode::Visible;
    /// The head renderer carrying the effect (null until added).
    vx::MeshRenderer* outline = nullptr;

    void Awake() override;
    void ApplySkinParams(const SnakeSkinSO& skin);
    /// Adds the outline when enabled, removes it otherwise.
    void UpdateOutline();
    /// Puts the effect on the current head renderer (only the player's with
    /// `enableForLocalPlayerOnly`) in the skin's outline colour, width and mode.
    void TryAddOutline();
    void EnableAndTryAddOutline();
    void DisableOutline();
    /// The skin asks for the rim, or the player's snake needs it for the colour-vision mode.
    bool OutlineWanted() const;
};

} // namespace vexlo
