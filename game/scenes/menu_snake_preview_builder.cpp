/*
 * Turns the skins of a list into prefabs that build a snake on demand, and lays out the scene that
 * steps through them. MakeTemplates has to run first, since it fills the deque whose elements
 * Build then points to. The prefabs hold factories, not objects, so a snake comes into being when
 * one of them is run in a world. Two buttons drive the scene, their clicks going straight to the
 * preview component.
 */
#include "game/scenes/menu_snake_preview_builder.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/core/tags_vexlo.h"
#include "game/menu_snake/menu_snake_template_preview.h"
#include "game/scenes/ui_building.h"
#include "game/skins/snake_skins_list_so.h"

namespace vexlo {

using vx::GameObject;
using vx::Vector2;
using vx::Vector3;

void MenuSnakePreviewBuilder::MakeTemplates(const SnakeSkinsListSO& skins, const GameSceneValues& v,
                                            std::deque<vx::Prefab>& out)
{
    out.clear();
    const int parts = v.menuSnakeParts;
    const float spacing = v.menuSnakeSpacing;
    for (const SnakeSkinSO& skin : skins.list) {
        const SnakeSkinSO* s = &skin;
        const std::string name = "MenuSnakeTemplate_" + skin.skinID;
        // The factory keeps the address of the skin, so the list must stay alive and unmoved while
        // a template can still be run. Appending to a deque leaves the addresses of earlier
        // prefabs valid, which a growing vector would not.
        out.push_back(vx::Prefab{
            name, [s, name, parts, spacing](vx::World& world) -> GameObject& {
                GameObject& root = world.CreateObject(name);
                if (s->headTemplate) {
                    GameObject& head = vx::Instantiate(*s->headTemplate, &root.transform());
                    // The body trails off along +z, so the head gets half a turn about the
                    // vertical axis.
                    head.transform().SetLocalRotation(vx::Quaternion::Euler(0, 180, 0));
                }
                // The body curls behind the head in the skin's pattern.
                for (int i = 1; i < parts; ++i) {
                    // The head counts as part 0, so 10 parts give 9 spheres, and a count of 1 or
                    // less gives none.
                    GameObject& part = world.CreateObject("Part", &root.transform());
                    const float z = spacing * float(i);
                    // A sine bend across z: with a spacing of 1, part 2 lies at z = 2 and x = 1.2
                    // * sin(1), about 1.01.
                    part.transform().SetLocalPosition({1.2f * vx::Mathf::Sin(0.5f * z), 0, z});
                    part.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, s->BodyMaterialFor(i));
                }
                return root;
            }});
    }
}

void MenuSnakePreviewBuilder::Build(vx::Runtime& runtime, const GameSceneValues& v,
                                    const std::deque<vx::Prefab>& templates)
{
    vx::World& world = runtime.world();
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag(TagsVexlo::MainCamera);
    auto& camera = cameraObject.AddComponent<vx::Camera>();
    camera.backgroundColor = v.waterColor;
    cameraObject.transform().SetPosition(v.menuCameraOffset);
    // Aims from where the camera stands, so the position must be set first.
    cameraObject.transform().LookAt(v.menuCameraLookAt);

    GameObject& floor = world.CreateObject("Floor");
    floor.transform().SetLocalScale(Vector3(v.menuGroundDiameter, 1, v.menuGroundDiameter));
    floor.AddComponent<vx::MeshRenderer>(vx::MeshKind::Disc,
                                         vx::Material::Create("Floor", v.menuGroundColor));

    GameObject& storageObject = world.CreateObject("Storage");
    auto& storage = storageObject.AddComponent<Storage>();
    // The storage holds addresses into the deque, so refilling it with MakeTemplates would leave
    // them dangling.
    for (const vx::Prefab& t : templates)
        storage.menuSnakeTemplates.push_back(&t);

    GameObject& sceneWorld = world.CreateObject("SceneWorld");
    GameObject* canvas = nullptr;
    vx::Transform& panel =
        ui_building::CanvasWithSafePanel(world, "PreviewCanvas", v.menuSortingOrder, canvas);
    // 150 x 30 at 10 and 175 from the top: the left one from the left edge, the right one 160
    // from the right edge.
    vx::Button& prev =
        ui_building::MakeButton(panel, "PREV", "PREV", ui_building::kTopLeft, {150, 30}, {85, -190}, v);
    vx::Button& next =
        ui_building::MakeButton(panel, "NEXT", "NEXT", ui_building::kTopRight, {150, 30}, {-85, -190}, v);

    GameObject& previewObject = world.CreateObject("MenuSnakeTemplatePreview");
    auto& preview = previewObject.AddComponent<MenuSnakeTemplatePreview>();
    preview.sceneWorld = &sceneWorld.transform();
    preview.prevButton = &prev.gameObject();
    preview.nextButton = &next.gameObject();
    // The captured reference names the component itself, not a local, so the handlers stay valid
    // after Build returns.
    prev.onClick.Add([&preview] { preview.PrevClicked(); });
    next.onClick.Add([&preview] { preview.NextClicked(); });
}

} // namespace vexlo
