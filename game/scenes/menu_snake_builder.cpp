/*
 * Builds the menu's showcase in the world: a snake, the anchors its parts hang on, a camera with
 * two viewpoints, a floor ringed with orbs, and the object whose components run it. Places are
 * worked out from one origin. The snake comes first, because the anchors are parented to it and
 * the components point at it; the registry gets the manager last, when its fields are filled.
 */
#include "game/scenes/menu_snake_builder.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/managers_refs.h"
#include "game/core/tags_vexlo.h"
#include "game/menu_snake/menu_snake_animator.h"
#include "game/menu_snake/menu_snake_black_body_module.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/menu_snake/menu_snake_skin_module.h"
#include "game/scenes/game_data.h"
#include "game/scenes/snake_templates.h"
#include "game/ai/snake_ai_module.h"
#include "game/snake/snake_assembly.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

using vx::GameObject;
using vx::Quaternion;
using vx::Vector3;

namespace {

// Callers pass a position that already includes the showcase origin, though the root stands there
// too; treating it as an offset from the parent would count the origin twice.
vx::Transform& Point(vx::World& world, GameObject& parent, const char* name, const Vector3& position)
{
    GameObject& g = world.CreateObject(name, &parent.transform());
    g.transform().SetPosition(position);
    return g.transform();
}

vx::Transform& Viewpoint(vx::World& world, GameObject& parent, const char* name, const Vector3& eye,
                         const Vector3& at)
{
    vx::Transform& t = Point(world, parent, name, eye);
    // Turned only after it is placed, since the direction to the target depends on where the eye
    // stands.
    t.LookAt(at);
    return t;
}

} // namespace

void MenuSnakeBuilder::Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& v,
                             const SnakeTemplates& t)
{
    const Vector3 m = v.menuSnakeOrigin;
    GameObject& root = world.CreateObject("MenuSnakeShowcase");
    root.transform().SetPosition(m);

    // The snake lies along +z behind its head and faces the camera; its head sways along x.
    const int anchors = v.menuSnakeParts;
    // The head starts at minus half and HeadRightPoint stands at plus half: a sway of 4 puts them
    // at x -2 and 2 about the origin, 4 apart.
    const float halfSway = 0.5f * v.menuSnakeSway;
    vx::Transform& headRight = Point(world, root, "HeadRightPoint", m + Vector3(halfSway, 0, 0));
    // In front of the snake on the -z side, centred between the two ends of the sway rather than
    // ahead of the head's starting place.
    vx::Transform& lookAt = Point(world, root, "PointToLookAt", m + Vector3(0, 0, -20));

    SnakeAssembly assembly;
    assembly.name = "Menu Snake";
    assembly.headTemplate = &t.computerHead;
    assembly.bodyTemplate = &t.computerBody;
    assembly.sizes = &GameData::Get().snakeSizes;
    assembly.position = m + Vector3(-halfSway, 0, 0);
    // Half a turn, so the head faces -z while the anchors run away behind it along +z.
    assembly.heading = 180;
    // One anchor is the head's, so 10 anchors leave a size of 9 for the body.
    assembly.beginSize = anchors - 1;
    assembly.minDistanceToHead = v.menuSnakeSpacing;
    assembly.movementType = MovementTypeEnum::none;
    SnakeRefsCore& snake = AssembleSnake(world, assembly);
    // Not one of the players: the roster and the scoreboard never see it.
    snake.gameObject().SetTag("Untagged");
    snake.snakeModule->gradualRotation = false; // the animator turns the head
    // No brain and no name: the showcase must not draw from the game's random sequence.
    if (snake.snakeAIModule) snake.snakeAIModule->SetEnabled(false);
    // The anchors live under the snake, so hiding the snake hides the parts hung on them.
    GameObject& partsParent = world.CreateObject("MenuSnakeParts", &snake.transform());
    std::vector<vx::Transform*> anchorList;
    // Anchor 0 coincides with the head's starting position and each next one lies a spacing
    // further back: with a spacing of 1.5, anchor 3 is at z 4.5 from the origin.
    for (int i = 0; i < anchors; ++i)
        anchorList.push_back(
            &Point(world, partsParent, "Anchor", m + Vector3(-halfSway, 0, v.menuSnakeSpacing * float(i))));

    GameObject& camera = world.CreateObject("MenuCamera", &root.transform());
    camera.SetTag(TagsVexlo::Noneeeeeeeeeeeeeeeeeeeee);
    auto& cam = camera.AddComponent<vx::Camera>();
    cam.fieldOfView = v.menuCameraFieldOfView;
    cam.backgroundColor = v.waterColor;
    vx::Transform& menuPoint =
        Viewpoint(world, root, "MenuCameraPoint", m + v.menuCameraOffset, m + v.menuCameraLookAt);
    vx::Transform& shopPoint =
        Viewpoint(world, root, "ShopCameraPoint", m + v.shopCameraOffset, m + v.shopCameraLookAt);
    camera.transform().SetPosition(menuPoint.position());
    camera.transform().SetRotation(menuPoint.rotation());
    // Left inactive once posed at the menu viewpoint, so it draws nothing until something
    // activates it.
    camera.SetActive(false);

    GameObject& ground = world.CreateObject("MenuGround", &root.transform());
    // Centred about halfway along the snake: 10 anchors spaced 1 apart put the floor's centre at z
    // 5.
    ground.transform().SetPosition(m + Vector3(0, 0, 0.5f * v.menuSnakeSpacing * float(anchors)));
    ground.transform().SetLocalScale(Vector3(v.menuGroundDiameter, 1, v.menuGroundDiameter));
    ground.AddComponent<vx::MeshRenderer>(vx::MeshKind::Disc,
                                          vx::Material::Create("MenuGround", v.menuGroundColor));
    // Decoration: a ring of orbs around the floor's rim, like the arena's energy.
    GameObject& decoration = world.CreateObject("MenuObject", &root.transform());
    // One material is shared by the whole ring, so a change to it shows on every orb.
    const vx::MaterialPtr orb = vx::Material::Create("MenuOrb", v.menuOrbColor);
    orb->emissionColor = v.menuOrbColor * 0.6f;
    // Twelve steps of 30 degrees; stopping before 12 keeps a second orb off the first one's place.
    // At i = 3 the orb is on the +z side.
    for (int i = 0; i < 12; ++i) {
        const float a = 6.2831853f * float(i) / 12.0f;
        GameObject& o = world.CreateObject("MenuOrb", &decoration.transform());
        // 0.45 of the diameter is 90% of the radius, just inside the rim: a diameter of 20 gives 9
        // against a rim at 10.
        const float r = 0.45f * v.menuGroundDiameter;
        o.transform().SetPosition(ground.transform().position() +
                                  Vector3(r * vx::Mathf::Cos(a), 0.8f, r * vx::Mathf::Sin(a)));
        o.transform().SetLocalScale(Vector3::one() * 0.5f);
        o.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, orb);
    }

    // Its own object, made after the snake: starts run in creation order, and the first
    // dressing needs the snake's head.
    GameObject& managerObject = world.CreateObject("MenuSnakeManager", &root.transform());
    // All four components are added before any is wired, because the manager points at the other
    // three and each of them points back.
    auto& manager = managerObject.AddComponent<MenuSnakeManager>();
    auto& skin = managerObject.AddComponent<MenuSnakeSkinModule>();
    auto& animator = managerObject.AddComponent<MenuSnakeAnimator>();
    auto& black = managerObject.AddComponent<MenuSnakeBlackBodyModule>();
    manager.managersRefs = &refs;
    manager.menuSnakeSkinModule = &skin;
    manager.menuSnakeAnimator = &animator;
    manager.menuSnakeBlackBodyModule = &black;
    manager.snakeRefsCore = &snake;
    manager.menuCameraPoint = &menuPoint;
    manager.shopCameraPoint = &shopPoint;
    manager.menuCamera = &camera;
    // The snake is not made under the showcase root here, so the manager gets its object
    // separately.
    manager.menuSnake = &snake.gameObject();
    manager.menuGround = &ground;
    manager.menuObject = &decoration;
    manager.duration = v.menuCameraMoveDuration;
    skin.menuSnakeManager = &manager;
    skin.snakeRefsCore = &snake;
    skin.snakePartsParent = &partsParent.transform();
    // Needs at least one anchor, so menuSnakeParts must be 1 or more.
    skin.headTransform = anchorList.front();
    skin.pointToLookAt = &lookAt;
    // The full list is handed over, so index 0 is the head's anchor and the body's begin at 1.
    skin.bodyPartsList = anchorList;
    animator.menuSnakeManager = &manager;
    animator.headRightPoint = &headRight;
    animator.duration = v.menuSnakeSwayLeg;
    animator.bodyPartsParents = anchorList;
    black.menuSnakeManager = &manager;
    // The arrows menu shows locked skins as silhouettes; the other menus show their colours.
    black.blackSystemEnabled = v.menuSnakeBlackWhileLocked || v.shopArrowsLayout;
    refs.menuSnakeManager = &manager;
}

} // namespace vexlo
