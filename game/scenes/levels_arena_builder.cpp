/*
 * Builds what levels mode adds beyond the arena's far rim: the bridge, its lock wall, the template
 * of the next arena, the diamond, confetti, level-end volumes and the spots of the unlock
 * sequence. Build works out a few points along +z from the playfield's corners and places the
 * pieces relative to them, so they shift together when the playfield or the bridge length changes.
 * The modules are wired to those pieces and published in ManagersRefs. The playfield bounds must
 * be registered beforehand, and the skins module and level trigger too if their parts are wanted;
 * the bridge is closed at the end.
 */
#include "game/scenes/levels_arena_builder.h"

#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/managers_refs.h"
#include "game/core/playfield_bounds.h"
#include "game/levels/arcade_bridge_module.h"
#include "game/levels/arcade_diamond_module.h"
#include "game/levels/arcade_ground_cloner.h"
#include "game/levels/arcade_ground_manager.h"
#include "game/levels/arcade_ground_mover.h"
#include "game/levels/arcade_levels_garbage_collector.h"
#include "game/levels/arcade_next_level_trigger.h"
#include "game/levels/arcade_performance_intensive_actions.h"
#include "game/levels/arcade_shop_skin_trigger.h"
#include "game/levels/arcade_unlock_level_moduel.h"
#include "game/levels/arcade_vfx_module.h"
#include "game/levels/bridge_lock_module.h"
#include "game/levels/ground_3d_refs.h"
#include "game/levels/world_label_tracker.h"
#include "game/pickups/ground_skin.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/ui_building.h"

#include <cstdio>
#include <utility>

namespace vexlo {
namespace {

using vx::GameObject;
using vx::Vector3;
using namespace ui_building;

// Without a parent the piece becomes a top-level object and the position counts as a world
// position.
GameObject& Piece(vx::World& world, const char* name, GameObject* parent, const Vector3& localPosition)
{
    GameObject& g = world.CreateObject(name, parent ? &parent->transform() : nullptr);
    g.transform().SetLocalPosition(localPosition);
    return g;
}

// The scale goes on the object that carries the mesh, so pieces with children keep their mesh on a
// separate child.
vx::MeshRenderer& Mesh(GameObject& g, vx::MeshKind kind, const vx::MaterialPtr& material,
                       const Vector3& scale)
{
    g.transform().SetLocalScale(scale);
    return g.AddComponent<vx::MeshRenderer>(kind, material);
}

// A drawn box on the wall layer (the bounds, not the box, hold heads in).
GameObject& WallBox(vx::World& world, const char* name, GameObject& parent, const Vector3& localPosition,
                    const Vector3& size, const vx::MaterialPtr& material)
{
    GameObject& g = Piece(world, name, &parent, localPosition);
    g.SetLayer(GameLayers::Wall);
    Mesh(g, vx::MeshKind::Cube, material, size);
    return g;
}

// A trigger box on the level-end layer, `size` across.
GameObject& Volume(vx::World& world, const char* name, GameObject& parent, const Vector3& localPosition,
                   const Vector3& size)
{
    GameObject& g = Piece(world, name, &parent, localPosition);
    g.SetLayer(GameLayers::LevelEnd);
    // The size goes to the collider and the object keeps its unit scale.
    auto& box = g.AddComponent<vx::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    return g;
}

// The arena beyond the bridge: a ground disc as large as the scene's arena with its wall ring,
// open where the bridge meets it (its near edge, toward -z).
vx::Prefab ArenaTemplate(const GameSceneValues& v, float radius, float gapHalfWidth)
{
    vx::Prefab prefab;
    prefab.name = "ArcadeGround";
    // Captures by value, since the function runs later, whenever an arena is cloned, and by then
    // the arguments are gone.
    prefab.build = [v, radius, gapHalfWidth](vx::World& world) -> GameObject& {
        GameObject& root = world.CreateObject("ArcadeGround");
        auto& refs = root.AddComponent<Ground3DRefs>();
        refs.type = int(GroundTypesEnum::ColrShader);
        refs.groundTransform = &root.transform();
        // The two marks lie on the rim. For a radius of 50 they stand at z = -50, where the bridge
        // arrives, and z = 50, on the opposite side.
        refs.bottomCenter = &Piece(world, "BottomCenter", &root, Vector3(0, 0, -radius)).transform();
        refs.topCenter = &Piece(world, "TopCenter", &root, Vector3(0, 0, radius)).transform();
        GameObject& floor = Piece(world, "Floor", &root, Vector3::zero());
        // The floor is the one renderer listed in the refs; the wall ring is left out and keeps
        // its own material.
        refs.renderersList.push_back(&Mesh(floor, vx::MeshKind::Disc,
                                           vx::Material::Create("ArcadeGround", v.groundColor),
                                           Vector3(2 * radius, 1, 2 * radius)));
        const vx::MaterialPtr wallMaterial = vx::Material::Create("Wall", v.wallColor);
        // Moves the boxes' centres out by half their thickness, so that the inner faces touch the
        // radius. A radius of 50 and a thickness of 1 give 50.5.
        const float ringRadius = radius + 0.5f * v.wallThickness;
        // The side of a regular polygon drawn round the ring, 2 r tan(pi / n), plus 0.05 so that
        // neighbours overlap and no seam shows. With r = 50.5 and 60 segments that is about 5.29 +
        // 0.05 = 5.34.
        const float length = 2.0f * ringRadius * vx::Mathf::Tan(3.14159265f / float(v.wallSegments)) + 0.05f;
        GameObject& walls = Piece(world, "Walls", &root, Vector3::zero());
        for (int i = 0; i < v.wallSegments; ++i) {
            // Angle 0 points along +z and 90 along +x, which is why x takes the sine and z the
            // cosine.
            const float angle = 360.0f * float(i) / float(v.wallSegments);
            const float rad = angle * 0.017453292f;
            const Vector3 at(ringRadius * vx::Mathf::Sin(rad), 0.5f * v.wallHeight,
                             ringRadius * vx::Mathf::Cos(rad));
            // The test looks at the segment's centre, so a kept segment beside the gap may still
            // reach into it by up to half its length. The z test keeps the opposite side of the
            // ring closed.
            if (at.z < 0 && vx::Mathf::Abs(at.x) < gapHalfWidth) continue; // where the bridge arrives
            GameObject& wall = WallBox(world, "Wall", walls, at,
                                       Vector3(length, v.wallHeight, v.wallThickness), wallMaterial);
            // Turning by the same angle points the box's thin side along the radius and its length
            // along the rim.
            wall.transform().SetLocalRotation(vx::Quaternion::Euler(0, angle, 0));
        }
        return root;
    };
    return prefab;
}

// Holds the level grounds' template for as long as the skins that name it live.
class LevelGroundTemplates : public vx::Behaviour
{
public:
    // The skins store the address of this field, so it is filled before they are pointed at it and
    // must stay in place while they are in use.
    vx::Prefab arena;
};

// The levels walk the ground skins of the rotation: each gets the next arena's template, and a
// material for a cloned arena in its colour and pattern. Without any skin (a bare scene) the
// levels bring five plain ones.
void BuildGroundSkins(vx::World& world, ManagersRefs& refs, const LevelsArenaValues& a,
                      GameObject& arenaGround, vx::Prefab groundTemplate)
{
    // Without a skins module there is nothing to attach the template to, and no level ground is
    // built.
    GroundSkinsModule* skins = refs.groundSkinsModule;
    if (!skins) return;
    vx::MeshRenderer* arenaRenderer = arenaGround.GetComponent<vx::MeshRenderer>();
    GameObject& parent = world.CreateObject("LevelGroundSkins");
    auto& templates = parent.AddComponent<LevelGroundTemplates>();
    templates.arena = std::move(groundTemplate);
    if (skins->list.empty())
        for (int i = 0; i < LevelsArenaValues::kGroundCount; ++i) {
            // Room for the 12 characters of the stem, the longest int and the end mark; the
            // numbers start at 1.
            char name[32];
            std::snprintf(name, sizeof name, "LevelGround_%d", i + 1);
            GameObject& g = world.CreateObject(name, &parent.transform());
            auto& skin = g.AddComponent<GroundSkin>();
            skin.groundType = GroundTypesEnum::ColrShader;
            skin.sharedGround = &arenaGround;
            skin.materialReference = arenaRenderer ? arenaRenderer->sharedMaterial() : nullptr;
            skin.color = a.groundColors[i];
            skin.bridgeColor = a.bridgeColors[i];
            // GroundSkinsBuilder::BuildModule fills in this registry field, so it has to run
            // earlier for these skins to get an orb look.
            skin.energySkinGroupSO = refs.defaultEnergySkinGroup;
            // Added to the module's list, so the loop below treats the plain skins like those of
            // the catalogue.
            skins->list.push_back(&skin);
        }
    for (GroundSkin* skin : skins->list) {
        if (!skin) continue;
        // The skins share one template; what sets the cloned arenas apart is the material made
        // below.
        skin->groundReference = &templates.arena;
        // A material per skin, so that a change to one ground's look does not spill over to
        // another.
        skin->arcadeMaterial = vx::Material::Create(skin->gameObject().name(), skin->color);
        // ColrShader grounds are a plain colour. Other types also carry a texture, its pattern id
        // and its tiling.
        if (skin->groundType != GroundTypesEnum::ColrShader) {
            skin->arcadeMaterial->texture = skin->texture;
            skin->arcadeMaterial->pattern = GroundPatternId(skin->texture);
            skin->arcadeMaterial->textureTiling = skin->textureTiling;
        }
    }
}

void BuildConfetti(vx::World& world, std::vector<vx::ParticleEmitter*>& out, GameObject& parent,
                   const Vector3& at, int count, const vx::Color* colors, int colorCount, float spread)
{
    for (int i = 0; i < count; ++i) {
        // Spreads the emitters evenly round a circle, in radians. Six of them stand 60 degrees
        // apart.
        const float angle = 360.0f * float(i) / float(count) * 0.017453292f;
        GameObject& g =
            Piece(world, "Confetti", &parent,
                  at + Vector3(spread * vx::Mathf::Sin(angle), 1, spread * vx::Mathf::Cos(angle)));
        g.transform().SetLocalRotation(vx::Quaternion::Euler(-90, 0, 0));
        auto& e = g.AddComponent<vx::ParticleEmitter>();
        // The colours repeat when there are more emitters than colours: with six and four, the
        // last two take colours 0 and 1 again. The colour count must not be zero.
        e.startColor = colors[i % colorCount];
        e.startLifetime = vx::FloatRange(0.8f, 1.4f);
        e.startSpeed = vx::FloatRange(6, 11);
        e.startSize = vx::FloatRange(0.3f, 0.6f);
        e.gravityModifier = 0.8f;
        e.spreadAngle = 40;
        e.endAlpha = 0;
        e.maxParticles = 80;
        // Fixed seeds that differ by emitter: the bursts do not look alike, yet they repeat from
        // run to run.
        e.SetRandomSeed(uint32_t(101 + i));
        out.push_back(&e);
    }
}

} // namespace

void LevelsArenaBuilder::Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& v,
                               const LevelsArenaValues& a)
{
    PlayfieldBounds* bounds = refs.playfieldBounds;
    // Without the playfield bounds none of the levels pieces is built and the registry stays as it
    // was.
    if (!bounds) return;
    GameObject& arenaGround = bounds->gameObject();
    // The arena is treated as a circle whose width is the playfield's x extent; the z extent
    // serves just to find the centre.
    const float radius = 0.5f * (v.playfieldTopRight.x - v.playfieldBottomLeft.x);
    const Vector3 center(v.playfieldBottomLeft.x + radius, 0,
                         v.playfieldBottomLeft.z + 0.5f * (v.playfieldTopRight.z - v.playfieldBottomLeft.z));
    // For corners at -50 and 50 in both directions and a bridge length of 20, the centre is at z =
    // 0, the rim at 50, the bridge's end at 70 and the next arena's centre at 120.
    const Vector3 rim = center + Vector3(0, 0, radius);
    const Vector3 bridgeEnd = rim + Vector3(0, 0, a.bridgeLength);
    const Vector3 nextCenter = bridgeEnd + Vector3(0, 0, radius);
    const float halfWidth = 0.5f * a.bridgeWidth;

    // The arena's ring opens where the bridge leaves it.
    if (GameObject* walls = world.Find("Walls"))
        for (vx::Transform* wall : walls->transform().Children()) {
            // Measured from the centre, so that z > 0 picks the far side. The segments are
            // switched off rather than removed, which leaves the child list being walked
            // unchanged.
            const Vector3 p = wall->position() - center;
            if (p.z > 0 && vx::Mathf::Abs(p.x) < halfWidth) wall->gameObject().SetActive(false);
        }

    // This packs the next arena's recipe and builds no arena yet. Its gap is half a unit wider on
    // either side than the bridge: a width of 6 gives a half gap of 3.5.
    BuildGroundSkins(world, refs, a, arenaGround, ArenaTemplate(v, radius, halfWidth + 0.5f));

    // Left at the origin, so the world points worked out above can serve directly as local
    // positions of its children.
    GameObject& root = world.CreateObject("ArcadeLevelsArena");
    // One material for the floors of both bridges; the bridge module gets it as well.
    const vx::MaterialPtr bridgeMaterial = vx::Material::Create("Bridges", a.bridgeColors[0]);
    const vx::MaterialPtr railMaterial = vx::Material::Create("BridgeRails", a.railColor);

    // The bridge ahead: its floor and rails, its end marker where the next arena attaches.
    GameObject& nextBridge = Piece(world, "NextBridge", &root, rim);
    GameObject& floor = Piece(world, "Floor", &nextBridge, Vector3(0, -0.04f, 0.5f * a.bridgeLength));
    // The top lies at 0.01, just above height 0, so that it does not flicker against the ground.
    // The extra 2 in length lets the floor reach 1 into the arena at either end: with a length of
    // 20 it runs from -1 to 21.
    Mesh(floor, vx::MeshKind::Cube, bridgeMaterial, Vector3(a.bridgeWidth, 0.1f, a.bridgeLength + 2));
    // Sets the rails' inner faces flush with the floor's edges, as 0.3 is half of their 0.6 width.
    for (float side : {-1.0f, 1.0f})
        WallBox(world, "Rail", nextBridge, Vector3(side * (halfWidth + 0.3f), 0.4f, 0.5f * a.bridgeLength),
                Vector3(0.6f, 0.8f, a.bridgeLength + 2), railMaterial);
    // The bridge carries the same refs as an arena, so it can be joined by its marks. Its own
    // origin already lies at the rim and serves as the near mark.
    auto& bridgeRefs = nextBridge.AddComponent<Ground3DRefs>();
    bridgeRefs.groundTransform = &nextBridge.transform();
    bridgeRefs.bottomCenter = &nextBridge.transform();
    bridgeRefs.topCenter = &Piece(world, "TopCenter", &nextBridge, Vector3(0, 0, a.bridgeLength)).transform();

    // Closed: a bar across the far end. Open: two guide posts flaring into the next arena.
    GameObject& closed = Piece(world, "ClosedBridgeColliders", &root, bridgeEnd);
    WallBox(world, "Bar", closed, Vector3(0, 0.4f, 0), Vector3(a.bridgeWidth, 0.8f, 0.6f), railMaterial);
    GameObject& open = Piece(world, "OpenBridgeColliders", &root, bridgeEnd);
    for (float side : {-1.0f, 1.0f})
        WallBox(world, "Post", open, Vector3(side * (halfWidth + 0.3f), 0.9f, 0.5f),
                Vector3(0.7f, 1.8f, 0.7f), railMaterial);

    // The bridge behind the player: the one the previous level crossed, outside the far wall.
    GameObject& previous =
        Piece(world, "PreviousBridge", &root, center - Vector3(0, 0, radius + v.wallThickness));
    // Extends toward -z from its origin. With a radius of 50, walls 1 thick and a length of 20 it
    // covers z = -51 to -71.
    Mesh(Piece(world, "Floor", &previous, Vector3(0, -0.04f, -0.5f * a.bridgeLength)), vx::MeshKind::Cube,
         bridgeMaterial, Vector3(a.bridgeWidth, 0.1f, a.bridgeLength));

    auto& bridge = root.AddComponent<ArcadeBridgeModule>();
    bridge.nextBridge = &nextBridge;
    bridge.closedBridgeColliders = &closed;
    bridge.openBridgeColliders = &open;
    bridge.previousBridge = &previous;
    bridge.bridgesMaterial = bridgeMaterial;
    bridge.playfieldBounds = bounds;
    // Holds heads this far inside the wall.
    const float inner = radius - v.arenaHeadMargin;
    // Start, end and radius of a rounded strip; with both points equal it is a plain circle.
    bridge.closedBounds = {{center, center, inner}};
    // This arena, the corridor and the next arena. The corridor reaches 4 into both circles so
    // that the shapes overlap and a head can pass from one to the next. With a radius of 50, a
    // head margin of 1 and a bridge of 20, the circle ends at 49 while the corridor's line starts
    // at 46. Keep the overlap when changing a margin.
    bridge.openBounds = {
        {center, center, inner},
        {rim - Vector3(0, 0, 4), bridgeEnd + Vector3(0, 0, 4), halfWidth - a.bridgeHeadMargin},
        {nextCenter, nextCenter, inner}};
    refs.arcadeBridgeModule = &bridge;

    // The lock wall across the bridge, its level name and progress on screen over it.
    GameObject& lockRoot = Piece(world, "BridgeLock", &root, rim + Vector3(0, 0, a.lockWallInset));
    // Raised by half its height, so that its foot stands on the ground.
    GameObject& wall = Piece(world, "LockWall", &lockRoot, Vector3(0, 0.5f * a.lockWallHeight, 0));
    // The mesh is on a child, so the wall object that the lock module holds keeps its unit scale.
    // The extra 1.2 in width covers the two rails, 0.6 each.
    Mesh(Piece(world, "Wall", &wall, Vector3::zero()), vx::MeshKind::Cube,
         vx::Material::Create("LockWall", a.lockWallColor),
         Vector3(a.bridgeWidth + 1.2f, a.lockWallHeight, a.lockWallThickness));
    auto& lock = lockRoot.AddComponent<BridgeLockModule>();
    lock.lockArtParent = &wall.transform();
    // The wall's resting place, read after Piece has positioned it.
    lock.localPosNormal = wall.transform().localPosition();
    // One step below the HUD's sorting order, so the HUD draws over the lock's label.
    GameObject& lockCanvas = vx::UI::CreateCanvas(world, "BridgeLockCanvas", v.hudSortingOrder - 1);
    GameObject& lockPanel = vx::UI::CreateElement("LockPanel", lockCanvas.transform());
    lockPanel.GetComponent<vx::RectTransform>()->Place(kCenter, {360, 210}, {0, 0});
    lock.lockImage =
        &Box(lockPanel.transform(), "LockImage", kTop, {56, 56}, {0, -30}, v.hudTextColor, "lock");
    lock.LevelLabel =
        &PlacedLabel(lockPanel.transform(), "LockLevelLabel", "", 44, vx::TextAnchor::MiddleCenter,
                     v.hudTextColor, kCenter, {360, 56}, {0, -30});
    lock.slider = &ProgressSlider(lockPanel.transform(), "LockSlider", kBottom, {300, 30}, {0, 14}, v);
    // Sits on the canvas and not on the panel, so it keeps running when the panel object is
    // switched off.
    auto& tracker = lockCanvas.AddComponent<WorldLabelTracker>();
    tracker.managersRefs = &refs;
    tracker.target = &wall.transform();
    tracker.panelObject = &lockPanel;
    tracker.panel = lockPanel.GetComponent<vx::RectTransform>();
    tracker.offsetY = 60;
    refs.bridgeLockModule = &lock;

    // The next arena and its cover; the mover attaches it to the bridge's end.
    GameObject& grounds = Piece(world, "ArcadeGrounds", &root, Vector3::zero());
    auto& cloner = root.AddComponent<ArcadeGroundCloner>();
    cloner.managersRefs = &refs;
    cloner.groundsParent = &grounds.transform();
    refs.arcadeGroundCloner = &cloner;
    auto& mover = root.AddComponent<ArcadeGroundMover>();
    // The top mark of these refs is the bridge's far end.
    mover.bridgeGround3DRefs = &bridgeRefs;
    refs.arcadeGroundMover = &mover;
    GameObject& black = Piece(world, "BlackGround", &root, nextCenter);
    // Wide enough to cover the ring's outer faces as well: a radius of 50 and walls 1 thick give
    // 102 across.
    Mesh(black, vx::MeshKind::Disc, vx::Material::Create("BlackGround", vx::Color::black()),
         Vector3(2 * radius + 2 * v.wallThickness, 1, 2 * radius + 2 * v.wallThickness));
    auto& groundManager = root.AddComponent<ArcadeGroundManager>();
    groundManager.managersRefs = &refs;
    groundManager.blackGroundGO = &black;
    refs.arcadeGroundManager = &groundManager;

    // The diamond over the bridge and its burst.
    const Vector3 diamondAt = rim + Vector3(0, 1.6f, 0.6f * a.bridgeLength);
    GameObject& diamond = Piece(world, "BridgeDiamond", &root, diamondAt);
    vx::MaterialPtr diamondMaterial = vx::Material::Create("Diamond", a.diamondColor);
    diamondMaterial->emissionColor = a.diamondColor * 0.6f;
    diamondMaterial->glow = 1;
    Mesh(diamond, vx::MeshKind::Sphere, diamondMaterial, Vector3(1.2f, 1.6f, 1.2f));
    auto& diamondModule = root.AddComponent<ArcadeDiamondModule>();
    diamondModule.managersRefs = &refs;
    diamondModule.diamondGO = &diamond;
    {
        // A separate object at the diamond's place and not its child, so hiding the diamond does
        // not hide the burst.
        GameObject& burst = Piece(world, "DiamondBurst", &root, diamondAt);
        auto& e = burst.AddComponent<vx::ParticleEmitter>();
        e.startColor = a.diamondColor;
        e.startLifetime = vx::FloatRange(0.5f, 0.9f);
        e.startSpeed = vx::FloatRange(4, 8);
        e.startSize = vx::FloatRange(0.25f, 0.5f);
        e.spreadAngle = 180;
        e.endAlpha = 0;
        e.maxParticles = 60;
        diamondModule.particlesList.push_back(&e);
    }
    // Called once the diamond and its particles are set, so that the level begins with the diamond
    // put away.
    diamondModule.ActivateDiamond(false);
    refs.arcadeBridgeDiamondModule = &diamondModule;

    // Confetti round the bridge's end for the level-complete screen.
    auto& vfx = root.AddComponent<ArcadeVFXModule>();
    const vx::Color confetti[] = {
        {1, 0.85f, 0.2f, 1}, {0.35f, 0.9f, 1, 1}, {1, 0.4f, 0.6f, 1}, {0.5f, 1, 0.5f, 1}};
    // Six emitters; the first 4 is the number of colours, the second the radius of their circle.
    BuildConfetti(world, vfx.particlesList, root, bridgeEnd, 6, confetti, 4, 4);
    refs.arcadeVFXModule = &vfx;

    // The level-end volumes: across the bridge (delayed) and into the next arena (at once),
    // and the shop's level-skin volume halfway along.
    if (ArcadeNextLevelTrigger* trigger = refs.arcadeNextLevelTrigger) {
        // The volumes exist only if the trigger is registered; without it the shop volume is left
        // out too.
        const Vector3 across(a.bridgeWidth, 4, 1.5f);
        // A head going forward meets this volume first. With the bridge's end at z = 70 it covers
        // 67.75 to 69.25, and the immediate one covers 73 to 75. That one is four bridge widths
        // across, as heads can spread out past the bridge.
        GameObject& delayed = Volume(world, "DelayedTrigger", root, bridgeEnd - Vector3(0, 0, 1.5f), across);
        auto& delayedVolume = delayed.AddComponent<ArcadeNextLevelVolume>();
        delayedVolume.trigger = trigger;
        delayedVolume.immediate = false;
        GameObject& immediate = Volume(world, "ImmediateTrigger", root, bridgeEnd + Vector3(0, 0, 4),
                                       Vector3(4 * a.bridgeWidth, 4, 2));
        immediate.AddComponent<ArcadeNextLevelVolume>().trigger = trigger;
        GameObject& shop =
            Volume(world, "ShopSkinsTrigger", root, rim + Vector3(0, 0, 0.5f * a.bridgeLength), across);
        shop.AddComponent<ArcadeShopSkinTrigger>().managersRefs = &refs;
        trigger->immediateTriggerGO = &immediate;
        trigger->delayedTriggerGO = &delayed;
        trigger->shopSkinsTrigger = &shop;
        // Off at the start, and called after the three objects have been assigned.
        trigger->ActivateTriggers(false);
    }

    // The unlock sequence's camera spot and the places it puts the snakes and the orbs.
    auto& unlock = root.AddComponent<ArcadeUnlockLevelModuel>();
    unlock.managersRefs = &refs;
    // A fixed world position taken now; it does not follow the lock if that moves later.
    unlock.lockZoomPos = lockRoot.transform().position() + a.lockZoomOffset;
    unlock.lockZoomEulerAngles = a.lockZoomEulerAngles;
    // Inside the arena, short of the rim, facing the bridge's end set as the look-at point below.
    unlock.playerMoveToPoint =
        &Piece(world, "PlayerMoveToPoint", &root, rim - Vector3(0, 0, a.playerWaitDistance)).transform();
    unlock.playerPointToLookAt = &Piece(world, "PlayerPointToLookAt", &root, bridgeEnd).transform();
    unlock.enemyRespawnPoints = {&Piece(world, "EnemyPoint0", &root, center + a.enemyPointLeft).transform(),
                                 &Piece(world, "EnemyPoint1", &root, center + a.enemyPointRight).transform()};
    // Three points in a row across the next arena's entrance, at minus one, zero and plus one
    // spacing from the middle.
    for (int i = -1; i <= 1; ++i)
        unlock.energyPoints.push_back(
            &Piece(world, "EnergyPoint", &root,
                   bridgeEnd + Vector3(float(i) * a.energyPointSpacing, 0, a.energyRowsStart))
                 .transform());
    refs.arcadeUnlockLevelModuel = &unlock;

    auto& performance = root.AddComponent<ArcadePerformanceIntensiveActions>();
    performance.managersRefs = &refs;
    refs.arcadePerformanceIntensiveActions = &performance;
    refs.arcadeLevels_garbageCollector = &root.AddComponent<ArcadeLevels_GarbageCollector>();

    // These two come last because they act on the objects and bounds assigned above. The scene
    // then starts with the bridge ahead closed and the one behind put away.
    bridge.CloseBridgeActions();
    bridge.DeActivatePreviousBridge();
}

} // namespace vexlo
