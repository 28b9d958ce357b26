/*
 * Adds the four look modules to a snake's root and links them both ways: each gets the core, and
 * the core gets a pointer to each.
 */
#include "game/skins/snake_skin_modules.h"

#include "engine/scene/game_object.h"
#include "game/skins/snake_eyes_module.h"
#include "game/skins/snake_flash_body_module.h"
#include "game/skins/snake_outline_module.h"
#include "game/skins/snake_skin_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void AddSkinModulesToSnake(vx::GameObject& root, SnakeRefsCore& core)
{
    auto& skin = root.AddComponent<SnakeSkinModule>();
    skin.snakeRefsCore = &core;
    auto& eyes = root.AddComponent<SnakeEyesModule>();
    eyes.snakeRefsCore = &core;
    auto& flash = root.AddComponent<SnakeFlashBodyModule>();
    flash.snakeRefsCore = &core;
    auto& outline = root.AddComponent<SnakeOutlineModule>();
    outline.snakeRefsCore = &core;
    // Registered after all four have their core, so a module reached through the core is already
    // linked back to it.
    core.snakeSkinModule = &skin;
    core.snakeEyesModule = &eyes;
    core.snakeFlashBodyModule = &flash;
    core.snakeOutlineModule = &outline;
}

} // namespace vexlo
