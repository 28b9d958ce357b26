/*
 * Builds the speed, fast-turn and magnet items from three look records, each turned once into a
 * prefab whose build function assembles the trigger, art, timer bar, burst and components. Build
 * makes the arrows, then the spawn manager with its spawners, then gives the snakes their items
 * module. AddCohortStep defers that work to a behaviour's first Update, which builds just when
 * items are switched on and no spawn manager is registered yet, and then starts the manager.
 * ManagersRefs carries the results, and its itemsSpawnManager also marks that the pieces exist.
 */
#include "game/scenes/items_builder.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/off_screen_indicator.h"
#include "engine/ui/ui_factory.h"
#include "game/core/managers_refs.h"
#include "game/core/tags_vexlo.h"
#include "game/pickups/fast_turn_item.h"
#include "game/pickups/item_arrows.h"
#include "game/pickups/item_module_v2.h"
#include "game/pickups/item_refs.h"
#include "game/pickups/item_spawner.h"
#include "game/pickups/items_spawn_manager.h"
#include "game/pickups/magnet_item.h"
#include "game/pickups/snake_items_module.h"
#include "game/pickups/speed_item.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/game_scene_values.h"
#include "game/scenes/ui_building.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/score/score_board_manager_vexlo.h"
#include "game/snake/snake_refs_core.h"
#include "game/variants/ab_tests.h"
#include "game/variants/variant_switches.h"

#include <string>

namespace vexlo::ItemsBuilder {

using vx::Color;
using vx::GameObject;
using vx::Vector2;
using vx::Vector3;
using namespace ui_building;

namespace {

/// One item type's look: its colour, its arrow's ground colour and its pickup text.
struct ItemLook
{
    const char* name;
    ItemType type;
    const char* tag;
    Color color;
    // Held apart from `color`, which tints the body, the burst and the pickup text, so the arrow
    // can differ from the item.
    Color arrowColor;
    const char* message;
    const char* completeMessage;
};

const ItemLook kSpeed{"SpeedItem",
                      ItemType::SpeedItem,
                      TagsVexlo::SpeedItem,
                      Color(1, 0.92156863f, 0.015686275f, 1),
                      Color(1, 0.92156863f, 0.015686275f, 1),
                      "Speed Up !",
                      "Speed Up Done"};
const ItemLook kFastTurn{"FastTurnItem",           ItemType::FastTurnItem,   TagsVexlo::FastTurnItem,
                         Color(0.2f, 0.95f, 1, 1), Color(0.2f, 0.95f, 1, 1), "Fast Turn !",
                         "Fast Turn Done"};
// Every item carries one of the two pickup tags; the magnet shares the speed item's.
const ItemLook kMagnet{"MagnetItem",
                       ItemType::MagnetItem,
                       TagsVexlo::SpeedItem,
                       Color(1, 0.25f, 0.3f, 1),
                       Color(1, 0.25f, 0.3f, 1),
                       "Magnet !",
                       "Magnet Done"};

// Sizes the trigger alone; the art has its own sizes in BuildArt, so changing one leaves the other
// as it is.
constexpr float kPickupRadius = 1.6f;

// The scale sits on the part itself, so an object hung under a part would inherit its stretch.
// Groups such as the timer therefore use plain, unscaled objects as parents.
GameObject& Part(vx::World& world, vx::Transform& parent, const char* name, vx::MeshKind mesh,
                 const vx::MaterialPtr& material, const Vector3& position, const Vector3& scale)
{
    GameObject& g = world.CreateObject(name, &parent);
    g.transform().SetLocalPosition(position);
    g.transform().SetLocalScale(scale);
    g.AddComponent<vx::MeshRenderer>(mesh, material);
    return g;
}

/// The art that tells the types apart: a cone (speed), a flat disc with a pointer (fast turn),
/// a horseshoe of two capsules and a bar (magnet).
void BuildArt(vx::World& world, vx::Transform& art, const ItemLook& look, const vx::MaterialPtr& material,
              const vx::MaterialPtr& light)
{
    // A new item type needs a case here for its art and one in AddSpecificItem for its effect.
    switch (look.type) {
    case ItemType::SpeedItem:
        Part(world, art, "Cone", vx::MeshKind::Cone, material, Vector3::zero(), Vector3(1.2f, 1.8f, 1.2f));
        Part(world, art, "Core", vx::MeshKind::Sphere, light, Vector3(0, -0.4f, 0),
             Vector3(0.7f, 0.7f, 0.7f));
        break;
    case ItemType::FastTurnItem:
        Part(world, art, "Disc", vx::MeshKind::Cylinder, material, Vector3::zero(),
             Vector3(1.8f, 0.3f, 1.8f));
        Part(world, art, "Pointer", vx::MeshKind::Cone, light, Vector3(0, 0.5f, 0),
             Vector3(0.6f, 0.8f, 0.6f));
        break;
    case ItemType::MagnetItem:
        Part(world, art, "LeftPole", vx::MeshKind::Capsule, material, Vector3(-0.5f, 0, 0),
             Vector3(0.5f, 0.9f, 0.5f));
        Part(world, art, "RightPole", vx::MeshKind::Capsule, material, Vector3(0.5f, 0, 0),
             Vector3(0.5f, 0.9f, 0.5f));
        Part(world, art, "Bar", vx::MeshKind::Cube, light, Vector3(0, 0.75f, 0), Vector3(1.5f, 0.4f, 0.5f));
        break;
    }
}

// Created once per template and passed to each build, so the items of one type draw with the same
// materials.
struct ItemMaterials
{
    vx::MaterialPtr body, light, timerBack, timerFill;
};

/// The carried time: a bar over the art that shrinks toward its left end (`fill` scales in x).
GameObject& BuildTimerDisplay(vx::World& world, vx::Transform& art, const ItemMaterials& m,
                              vx::Transform*& fill)
{
    // The caller passes the ArtPosition transform as `art`, so the bar moves with the art but does
    // not take part in the ArtScale scaling.
    GameObject& timer = world.CreateObject("TimerDisplay", &art);
    timer.transform().SetLocalPosition(Vector3(0, 1.6f, 0));
    // Slightly larger than the 2 by 0.22 fill and set back in z, so it shows as a thin frame. Seen
    // from -z, the fill's face at -0.03 lies in front of this one's at -0.005.
    Part(world, timer.transform(), "TimerBack", vx::MeshKind::Cube, m.timerBack, Vector3(0, 0, 0.02f),
         Vector3(2.1f, 0.32f, 0.05f));
    GameObject& pivot = world.CreateObject("TimerFill", &timer.transform());
    // The pivot stands at the bar's left end and the bar's centre lies 1 to its right, so the full
    // bar spans -1 to 1. With the pivot's x scale at 0.5 it spans -1 to 0: the left end stays put
    // and the right end moves in.
    pivot.transform().SetLocalPosition(Vector3(-1, 0, 0));
    Part(world, pivot.transform(), "Bar", vx::MeshKind::Cube, m.timerFill, Vector3(1, 0, 0),
         Vector3(2, 0.22f, 0.06f));
    fill = &pivot.transform();
    return timer;
}

/// The burst the item plays when the player takes it.
void BuildPickupBurst(vx::World& world, vx::Transform& root, const Color& color)
{
    GameObject& particles = world.CreateObject("PickupParticles", &root);
    particles.transform().SetLocalPosition(Vector3(0, 1, 0));
    particles.transform().SetRotation(vx::Quaternion::Euler(-90, 0, 0));
    // Set up here but not played, and no pointer to it is stored in the item's own components.
    auto& burst = particles.AddComponent<vx::ParticleEmitter>();
    burst.startColor = color;
    burst.startLifetime = vx::FloatRange{0.5f};
    burst.startSpeed = vx::FloatRange{6};
    burst.startSize = vx::FloatRange{0.4f};
    burst.spreadAngle = 180;
    burst.endSizeScale = 0.2f;
    burst.endAlpha = 0;
    burst.maxParticles = 64;
}

// Sets itemRefs while the concrete type is still known, then returns the component through the
// common interface that the event bindings use.
template <class Specific> ISpecificItem& AddEffect(GameObject& root, ItemRefs& refs)
{
    auto& effect = root.AddComponent<Specific>();
    effect.itemRefs = &refs;
    return effect;
}

/// The type's effect component, bound to the generic item's apply and cancel events.
void AddSpecificItem(GameObject& root, ItemRefs& refs, ItemModuleV2& item)
{
    ISpecificItem* specific = nullptr;
    // Chooses by the type stored in ItemRefs, so BuildItem must fill that in before it calls this
    // function.
    switch (refs.type) {
    case ItemType::SpeedItem:
        specific = &AddEffect<SpeedItem>(root, refs);
        break;
    case ItemType::FastTurnItem:
        specific = &AddEffect<FastTurnItem>(root, refs);
        break;
    case ItemType::MagnetItem:
        specific = &AddEffect<MagnetItem>(root, refs);
        break;
    }
    item.specificItem = specific;
    // The pointer is captured by value because `specific` is a local. The component it points to
    // sits on the same object as the item, so the two share a lifetime.
    item.OnApplyItem.Add([specific](SnakeRefsCore& s) { specific->ApplyItem(s); });
    item.OnCancelItem.Add([specific](SnakeRefsCore& s) { specific->CancelItem(s); });
}

/// One item: a pickup trigger on the Item layer, the art under a position and a scale
/// transform, the timer display, the burst, and the item's components.
GameObject& BuildItem(vx::World& world, const ItemLook& look, const ItemMaterials& m)
{
    GameObject& root = world.CreateObject(look.name);
    root.SetTag(look.tag);
    root.SetLayer(GameLayers::Item);
    auto& collider = root.AddComponent<vx::SphereCollider>();
    collider.SetRadius(kPickupRadius);
    collider.SetIsTrigger(true);

    // Two nested transforms keep movement and scaling of the art apart; both are handed to
    // ItemRefs below.
    GameObject& artPosition = world.CreateObject("ArtPosition", &root.transform());
    GameObject& artScale = world.CreateObject("ArtScale", &artPosition.transform());
    BuildArt(world, artScale.transform(), look, m.body, m.light);
    // BuildTimerDisplay fills this in with the pivot whose x scale shows the time left.
    vx::Transform* timerFill = nullptr;
    GameObject& timer = BuildTimerDisplay(world, artPosition.transform(), m, timerFill);
    BuildPickupBurst(world, root.transform(), look.color);

    // Added before the item and the effect, since both store its address.
    auto& refs = root.AddComponent<ItemRefs>();
    refs.type = look.type;
    refs.offscreenArrowColor = look.arrowColor;
    refs.particlesColor = look.color;
    refs.scoreUpColor = look.color;
    refs.scoreUpMessage = look.message;
    refs.itemCompleteMessage = look.completeMessage;
    refs.transformMine = &root.transform();
    refs.artPositionTransform = &artPosition.transform();
    refs.artScaleTransform = &artScale.transform();

    auto& item = root.AddComponent<ItemModuleV2>();
    item.itemRefs = &refs;
    item.colliderMine = &collider;
    item.gameObjectMine = &root;
    // Despite the field names there is no UI here: timerCanvas is the object holding the mesh bar,
    // timerImage is the fill's pivot and canvasTransform is the bar's transform.
    item.timerCanvas = &timer;
    item.timerImage = timerFill;
    item.canvasTransform = &timer.transform();
    // Refs and item point at each other, so either one leads to the other.
    refs.itemModule = &item;
    AddSpecificItem(root, refs, item);
    return root;
}

// Creates the materials now and leaves the objects to the build function, which may run many times
// for one template.
vx::Prefab MakeItemTemplate(const ItemLook& look)
{
    ItemMaterials m;
    m.body = vx::Material::Create(look.name, look.color);
    m.body->glow = 1;
    m.light = vx::Material::Create(std::string(look.name) + "Light", Color(1, 1, 1, 1));
    m.timerBack = vx::Material::Create("ItemTimerBack", Color(0.1f, 0.1f, 0.12f, 1));
    m.timerFill = vx::Material::Create("ItemTimerFill", look.color);
    // Look and materials are captured by value because the prefab outlives this call. The look's
    // text pointers refer to string literals, so copying the pointers is enough.
    return vx::Prefab{look.name,
                      [look, m](vx::World& world) -> GameObject& { return BuildItem(world, look, m); }};
}

/// One item type's arrow on its own canvas: the pointer and, beside it, the type's icon.
OffScreenIndicatorZarnik& BuildIndicator(vx::World& world, vx::Camera* camera, const ItemLook& look,
                                         const char* icon, const GameSceneValues& v)
{
    const std::string name = std::string(look.name) + "IndicatorCanvas";
    GameObject& canvas = vx::UI::CreateCanvas(world, name, v.indicatorSortingOrder);
    // Kept in a named string so that the c_str() passed to Box stays valid during the call.
    const std::string pointerName = std::string(look.name) + "Pointer";
    vx::Image& pointer = Box(canvas.transform(), pointerName.c_str(), kCenter, {80, 80}, Vector2::zero(),
                             look.arrowColor, "indicator_arrow");
    // The moving part sits on the pointer image, the game's wrapper on the canvas above it.
    auto& facility = pointer.gameObject().AddComponent<vx::OffScreenIndicator>();
    facility.camera = camera;
    facility.padding = v.indicatorPadding;
    // A child of the pointer, 60 below its centre, so it travels with the arrow.
    vx::Image& iconImage =
        Box(pointer.transform(), "Icon", kCenter, {48, 48}, {0, -60}, Color::white(), icon);
    auto& wrapper = canvas.AddComponent<OffScreenIndicatorZarnik>();
    // One scene holds three of these wrappers at once, so none of them can stand for the single
    // instance.
    wrapper.isSimpleSingleton = false;
    wrapper.offScreenIndicator = &facility;
    wrapper.pointerImage = &pointer;
    // The crown slot carries the item type's icon here.
    wrapper.crownImage = &iconImage;
    wrapper.parentCanvas = canvas.GetComponent<vx::Canvas>();
    return wrapper;
}

// Stores the template's address, so the argument must outlive the spawner; the function-local
// statics below do.
ItemSpawner& AddSpawner(GameObject& holder, ManagersRefs& refs, const vx::Prefab& itemTemplate)
{
    auto& spawner = holder.AddComponent<ItemSpawner>();
    spawner.managersRefs = &refs;
    spawner.itemTemplate = &itemTemplate;
    return spawner;
}

} // namespace

const vx::Prefab& SpeedItemTemplate()
{
    // Made on the first call and kept; later calls return the same object, and with it the same
    // address and materials.
    static const vx::Prefab prefab = MakeItemTemplate(kSpeed);
    return prefab;
}

const vx::Prefab& FastTurnItemTemplate()
{
    static const vx::Prefab prefab = MakeItemTemplate(kFastTurn);
    return prefab;
}

const vx::Prefab& MagnetItemTemplate()
{
    static const vx::Prefab prefab = MakeItemTemplate(kMagnet);
    return prefab;
}

void Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& v)
{
    // The registry's camera comes first, with the engine's main camera as the fallback.
    vx::Camera* camera = refs.mainCamera ? refs.mainCamera : vx::Camera::main();
    refs.speedOffscreenIndicator = &BuildIndicator(world, camera, kSpeed, "item_bolt", v);
    refs.fastTurnOffscreenIndicator = &BuildIndicator(world, camera, kFastTurn, "item_turn", v);
    refs.magnetOffscreenIndicator = &BuildIndicator(world, camera, kMagnet, "item_magnet", v);

    GameObject& holder = world.CreateObject("ItemsSpawnManager");
    auto& manager = holder.AddComponent<ItemsSpawnManager>();
    manager.managersRefs = &refs;
    // The three spawners are components of the manager's own object, listed in the order speed,
    // fast turn, magnet.
    manager.itemSpawnersList = {&AddSpawner(holder, refs, SpeedItemTemplate()),
                                &AddSpawner(holder, refs, FastTurnItemTemplate()),
                                &AddSpawner(holder, refs, MagnetItemTemplate())};
    refs.itemsSpawnManager = &manager;
    // Either cohort test may be absent; those present get the manager, which did not exist when
    // they were created.
    if (refs.abtest_ItemsV1) refs.abtest_ItemsV1->itemsSpawnManager = &manager;
    if (refs.abTest_ItemsV2) refs.abTest_ItemsV2->itemsSpawnManager = &manager;

    for (SnakeRefsCore* snake : refs.snakesList) {
        // Empty roster slots are passed over, and a snake that already has a module keeps it
        // rather than getting a second. Snakes that join the list after this call are not covered.
        if (!snake || snake->snakeItemsModule) continue;
        auto& items = snake->gameObject().AddComponent<SnakeItemsModule>();
        items.snakeRefsCore = snake;
        snake->snakeItemsModule = &items;
    }
}

namespace {

class ItemsCohortStep : public vx::Behaviour
{
public:
    ManagersRefs* refs = nullptr;
    // A copy, because the step runs after AddCohortStep has returned and must not depend on the
    // caller's object.
    GameSceneValues values;

    void Update() override
    {
        // Switched off before the checks, so the step runs once whether or not it goes on to build
        // anything.
        SetEnabled(false);
        // The switch is read here and not in AddCohortStep, so that start-up code can still change
        // it after the scene is built. A registered spawn manager means the pieces exist, and
        // building again would double them.
        if (!VariantSwitches::itemsEnabled || !refs || refs->itemsSpawnManager) return;
        Build(vx::CurrentWorld(), *refs, values);
        // What the cohort's set-up does to the arrows it could not reach before they existed.
        for (OffScreenIndicatorZarnik* arrow :
             {refs->speedOffscreenIndicator, refs->fastTurnOffscreenIndicator,
              refs->magnetOffscreenIndicator})
            arrow->UpdateYPadding();
        // The menu hides the arrows until a game starts.
        const bool inGame =
            refs->scoreBoardManagerVexlo && refs->scoreBoardManagerVexlo->enableOffscreenIndicator;
        // Without a score board manager in the registry the game counts as not started.
        SetItemArrowCanvasesEnabled(*refs, inGame);
        // Comes last, when spawners, arrows and snake modules are in place. Build has just set the
        // pointer, so it needs no check.
        refs->itemsSpawnManager->StartMine();
    }
};

} // namespace

void AddCohortStep(vx::GameObject& gameManagerObject, ManagersRefs& refs, const GameSceneValues& v)
{
    auto& step = gameManagerObject.AddComponent<ItemsCohortStep>();
    step.refs = &refs;
    step.values = v;
}

} // namespace vexlo::ItemsBuilder
