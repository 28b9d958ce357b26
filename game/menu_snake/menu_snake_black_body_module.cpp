/*
 * Switches the menu snake between one black material and the look of its skin. Nothing is stored
 * when it turns black: the way back reads the materials from the skin module, so repeated calls in
 * either order do no harm to the result.
 */
#include "game/menu_snake/menu_snake_black_body_module.h"

#include "engine/render/mesh_renderer.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/skins/snake_skin_3d_model_head_refs.h"
#include "game/skins/snake_skin_module.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void MenuSnakeBlackBodyModule::Awake()
{
    // A material assigned beforehand is kept; the near-black one is made only as a fallback.
    if (!blackMaterial)
        blackMaterial = vx::Material::Create("MenuSnakeBlack", vx::Color(0.02f, 0.02f, 0.03f, 1));
}

void MenuSnakeBlackBodyModule::SetSnakeMaterialBlack()
{
    SnakeRefsCore* snake = menuSnakeManager ? menuSnakeManager->snakeRefsCore : nullptr;
    if (!blackSystemEnabled || !snake || !blackMaterial) return;
    if (snake->snakeSkin_3DModelHeadRefs && snake->snakeSkin_3DModelHeadRefs->headMeshRenderer)
        snake->snakeSkin_3DModelHeadRefs->headMeshRenderer->SetSharedMaterial(blackMaterial);
    if (!snake->snakeModule) return;
    const auto& parts = snake->snakeModule->snakeBodyParts;
    // Starts at 1 because the first part is the head, whose renderer is reached through the head
    // refs above. Empty slots and parts without a renderer are skipped.
    for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i] && parts[i]->bodyMeshRenderer)
            parts[i]->bodyMeshRenderer->SetSharedMaterial(blackMaterial);
}

void MenuSnakeBlackBodyModule::SetSnakeMaterialOriginal()
{
    SnakeRefsCore* snake = menuSnakeManager ? menuSnakeManager->snakeRefsCore : nullptr;
    if (!blackSystemEnabled || !snake || !snake->snakeSkinModule) return;
    const SnakeSkinModule& skin = *snake->snakeSkinModule;
    // A skin without a headMaterial leaves the head's present material in place.
    if (snake->snakeSkin_3DModelHeadRefs && snake->snakeSkin_3DModelHeadRefs->headMeshRenderer &&
        skin.headMaterial)
        snake->snakeSkin_3DModelHeadRefs->headMeshRenderer->SetSharedMaterial(skin.headMaterial);
    if (!snake->snakeModule) return;
    // Each part takes back its own pattern material (a solid skin's is bodyPartMaterial).
    const auto& parts = snake->snakeModule->snakeBodyParts;
    for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i]) skin.UpdateBodyPartWithSkinParams(*parts[i]);
}

} // namespace vexlo
