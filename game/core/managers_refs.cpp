/*
 * Fills the registry fields that depend on live scene objects: the joystick and kill-score
 * canvases, the main camera and the roster of snakes. A lookup that finds nothing leaves its field
 * null.
 */
#include "game/core/managers_refs.h"

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/tags_vexlo.h"
#include "game/gui/one_method_gui_score_up_canvas.h"
#include "game/snake/snake_refs_core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"

namespace vexlo {

void ManagersRefs::Awake()
{
    if (isSimpleSingleton) instance = this;

    if (joystick)
        if (vx::Transform* parent = joystick->transform().parent())
            joystickCanvas = parent->gameObject().GetComponent<vx::Canvas>();
    // Reached when the joystick, its parent or the canvas on that parent is missing.
    if (!joystickCanvas) {
        vx::Log::Error("Couldn't find joystick canvas");
        vx::Log::Break();
    }

    if (vx::GameObject* kill = gameObject().world().FindWithTag(TagsVexlo::KillScoreUPGUI))
        killScoreUpGUI = kill->GetComponent<OneMethodGUIScoreUpCanvas>();

    mainCamera = vx::Camera::main();
    // With no main camera this is null as well, so after the wake both camera fields are set or
    // both are empty.
    mainCameraTransform = mainCamera ? &mainCamera->transform() : nullptr;

    std::vector<vx::GameObject*> players;
    gameObject().world().FindGameObjectsWithTag(TagsVexlo::Player, players);
    for (vx::GameObject* player : players) {
        SnakeRefsCore* refs = player->GetComponent<SnakeRefsCore>();
        if (!refs) {
            vx::Log::Error("Player has no snake refs core, will continue in for loop");
            continue;
        }
        // Skipped players leave no null entry, so the roster can be shorter than the number of
        // tagged objects.
        snakesList.push_back(refs);
    }
}

void ManagersRefs::OnDestroy()
{
    // A destroyed registry reads as absent, never as a dangling pointer.
    if (instance == this) instance = nullptr;
}

} // namespace vexlo
