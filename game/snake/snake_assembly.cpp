/*
 * Builds a complete snake root in one pass. The registry comes first because the modules take its
 * address; once they exist, the registry is given theirs. The arena and skin steps follow and
 * extend the same root and registry. What the caller passes in SnakeAssembly is spread over the
 * modules here, and the finished registry is returned as the handle to the snake.
 */
#include "game/snake/snake_assembly.h"

#include "engine/math/quaternion.h"
#include "engine/scene/world.h"
#include "game/skins/snake_skin_modules.h"
#include "game/core/tags_vexlo.h"
#include "game/snake/io_player_data.h"
#include "game/snake/io_player_refs_core.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_module_move_head_only.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_refs_player.h"
#include "game/snake/snake_size_module.h"

namespace vexlo {

// AddArenaModulesToSnake has to run inside a build batch and none is opened here, so the caller
// must have one open.
SnakeRefsCore& AssembleSnake(vx::World& world, const SnakeAssembly& assembly)
{
    vx::GameObject& root = world.CreateObject("Snake " + assembly.name);
    root.SetTag(TagsVexlo::Player);
    root.transform().SetPosition(assembly.position);
    root.transform().SetRotation(vx::Quaternion::Euler(0, assembly.heading, 0));

    auto& core = root.AddComponent<SnakeRefsCore>();
    core.playerType = assembly.localPlayer ? PlayerType::LocalPlayer : PlayerType::AI;
    // The templates and the size table are stored as pointers, not copied. They are used after
    // this call, for instance when AddPoints reads the thresholds, so they must outlive the snake.
    core.headTemplate = assembly.headTemplate;
    core.bodyTemplate = assembly.bodyTemplate;
    core.snakeSizeListSO = assembly.sizes;

    auto& refsPlayer = root.AddComponent<SnakeRefsPlayer>();
    auto& data = root.AddComponent<IOPlayerData>();
    data.snakeRefsCore = &core;
    data.playerName = assembly.name;
    data.playerColor = assembly.color;
    auto& ioRefs = root.AddComponent<IOPlayerRefsCore>();
    ioRefs.ioPlayerData = &data;

    auto& module = root.AddComponent<SnakeModule>();
    module.snakeRefsCore = &core;
    module.beginSize = assembly.beginSize;
    module.minDistanceToHead = assembly.minDistanceToHead;
    auto& headOnly = root.AddComponent<SnakeModule_MoveHeadOnly>();
    headOnly.snakeRefsCore = &core;
    // The arena step finds this module on the root and reuses it, adding the respawn size.
    auto& size = root.AddComponent<SnakeSizeModule>();
    size.snakeRefsCore = &core;
    auto& controller = root.AddComponent<SnakeController>();
    controller.snakeRefsCore = &core;
    controller.movementType = assembly.movementType;
    controller.awakeDisabled = assembly.controllerAwakeDisabled;
    // The controller is recorded twice, here and in the core registry below; both must name the
    // same component.
    refsPlayer.snakeController = &controller;

    // Local children: the head's spawn point and the turning guide start on the root's pose,
    // so a snake faces its start heading and does not turn before it is steered.
    module.headPoint = &world.CreateObject("HeadPoint", &root.transform()).transform();
    module.pointToLookAtGradually = &world.CreateObject("LookAtGuide", &root.transform()).transform();

    core.snakeRefsPlayer = &refsPlayer;
    core.snakeModule = &module;
    core.snakeSizeModule = &size;
    core.ioPlayerData = &data;
    core.snakeController = &controller;
    core.snakeModule_MoveHeadOnly = &headOnly;

    AddArenaModulesToSnake(root, core, assembly.arena);
    AddSkinModulesToSnake(root, core);
    // Has to follow AddArenaModulesToSnake, which creates the eatable component and sets this
    // registry field; copied earlier, the pointer would not yet lead to it.
    ioRefs.ioEatablePlayer = core.iOEatablePlayer;
    return core;
}

} // namespace vexlo
