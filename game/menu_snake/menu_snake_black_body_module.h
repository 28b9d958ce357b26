#pragma once
// MenuSnakeBlackBodyModule: a locked skin shows on the menu snake as a black silhouette.

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace vexlo {

class MenuSnakeManager;

/// Both operations do nothing unless `blackSystemEnabled` (the menu variant decides).
class MenuSnakeBlackBodyModule : public vx::Behaviour
{
public:
    MenuSnakeManager* menuSnakeManager = nullptr;
    bool blackSystemEnabled = false;
    vx::MaterialPtr blackMaterial;
    // Designer preview settings, without behaviour in the game.
    vx::MaterialPtr testHeadMaterial, testBodyMaterial;
    bool keepSwitchingMaterials = false;
    bool nextIsBlack = true;
    vx::MaterialPtr headMaterial, bodyPartMaterial;

    void Awake() override;
    /// Head and every body part in `blackMaterial`.
    void SetSnakeMaterialBlack();
    /// Head and body parts back to the worn skin's materials.
    void SetSnakeMaterialOriginal();
    void StoreSnakeMaterials() {}
};

} // namespace vexlo
