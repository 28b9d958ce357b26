/*
 * Makes the prefabs that snakes are assembled from: a head with its colliders, jaws, crowns, probe
 * origins and marker points, and a plain body part. Make prepares one pair for the player and one
 * for computer snakes, which differ in colour and name only. Each prefab holds a closure that
 * builds a fresh object tree in the given world and stores pointers to the children in
 * SnakeHeadModule, so other code reaches them through the module. The scene values are copied into
 * the closures, so later changes to the caller's values do not affect templates already made.
 */
#include "game/scenes/snake_templates.h"

#include "game/snake/snake_arena_parts.h"

#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/tags_vexlo.h"
#include "game/scenes/game_layers.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_head_colliders.h"
#include "game/snake/snake_head_module.h"
#include "game/presentation/snake_head_vfx.h"
#include "game/score/crown_module_zarnik.h"

#include <cmath>

namespace vexlo {

using vx::GameObject;
using vx::Quaternion;
using vx::Vector3;

namespace {

// localPosition and yawDegrees are relative to the parent. Yaw turns about the vertical, and a
// positive angle swings the child's forward axis to the right.
GameObject& Child(vx::World& world, GameObject& parent, const char* name, const Vector3& localPosition,
                  float yawDegrees = 0)
{
    GameObject& child = world.CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    child.transform().SetLocalRotation(Quaternion::Euler(0, yawDegrees, 0));
    return child;
}

// The sphere is a trigger: it reports overlaps but does not push objects apart. center is in the
// object's own space.
vx::SphereCollider& TriggerSphere(GameObject& object, float radius, const Vector3& center = Vector3::zero())
{
    auto& sphere = object.AddComponent<vx::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetCenter(center);
    sphere.SetIsTrigger(true);
    return sphere;
}

// The golden and silver crowns over the head, hidden until the scoreboard hands them out. Each
// crown is a band and a spiked top; the crown object spins about the vertical.
void AddCrownsToHead(vx::World& world, GameObject& head, SnakeHeadModule& module, const GameSceneValues& v)
{
    // The crown hangs on the head itself, not on the jaw hinge, so it stays level when the mouth
    // opens.
    GameObject& crownObject = Child(world, head, "Crown", {0, v.crownHeight, 0});
    auto& crown = crownObject.AddComponent<CrownModuleZarnik>();
    module.crownModuleZarnik = &crown;
    // Each part is switched off by itself while the crown object stays active, so its component
    // remains active and can show gold or silver by turning on a band and a top. The helper
    // captures locals by reference and must not outlive this method.
    const auto part = [&](const char* name, vx::MeshKind mesh, const vx::MaterialPtr& material,
                          const Vector3& position, const Vector3& scale) {
        GameObject& g = Child(world, crownObject, name, position);
        g.transform().SetLocalScale(scale);
        g.AddComponent<vx::MeshRenderer>(mesh, material);
        g.SetActive(false);
        return &g;
    };
    const vx::MaterialPtr gold = vx::Material::Create("GoldenCrown", v.goldColor);
    const vx::MaterialPtr silver = vx::Material::Create("SilverCrown", v.silverColor);
    const Vector3 band(0.9f, 0.18f, 0.9f);
    const Vector3 top(0.8f, 0.5f, 0.8f);
    const Vector3 topAt(0, 0.35f, 0);
    crown.goldenCrown1 = part("GoldenCrownBand", vx::MeshKind::Cylinder, gold, Vector3::zero(), band);
    crown.goldenCrown2 = part("GoldenCrownTop", vx::MeshKind::Cone, gold, topAt, top);
    crown.silverCrown1 = part("SilverCrownBand", vx::MeshKind::Cylinder, silver, Vector3::zero(), band);
    crown.silverCrown2 = part("SilverCrownTop", vx::MeshKind::Cone, silver, topAt, top);
}

// The mouth: the head's art holds a lower jaw, hidden inside the closed head, and the upper
// jaw's hinge at the back of the head. SnakeHeadVFX tilts the hinge up to open the mouth; a
// dying snake's head shrinks its art. Returns the skin parent, on the hinge.
GameObject& AddJaws(vx::World& world, GameObject& head, const GameSceneValues& v, const vx::MaterialPtr& mouthMaterial)
{
    const float r = v.headRadius;
    GameObject& art = Child(world, head, "HeadArt", Vector3::zero());
    // The sphere mesh has diameter 1, so these scales give half-sizes of 0.75r, 0.3r and 0.75r.
    // The jaw reaches 0.25r + 0.3r = 0.55r down and 0.05r + 0.75r = 0.8r forward, which keeps it
    // inside the closed head of radius r.
    GameObject& lowerJaw = Child(world, art, "LowerJaw", {0, -0.25f * r, 0.05f * r});
    lowerJaw.transform().SetLocalScale(Vector3(1.5f * r, 0.6f * r, 1.5f * r));
    lowerJaw.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, mouthMaterial);
    GameObject& hinge = Child(world, art, "UpperJawHinge", {0, 0, -0.75f * r});
    auto& mouth = head.AddComponent<SnakeHeadVFX>();
    mouth.snakeHeadRotationParent = &hinge.transform();
    // Only the art is handed over for shrinking. The colliders, probes and marker points are
    // children of the head itself, so they keep their size.
    mouth.headArt = &art.transform();
    // The offset cancels the hinge's: -0.75r + 0.75r = 0, so at rest the skin sits on the head's
    // centre, yet it swings about the back of the head when the hinge turns. Change both offsets
    // together.
    return Child(world, hinge, "SkinParent", {0, 0, 0.75f * r});
}

} // namespace

SnakeTemplates SnakeTemplates::Make(const GameSceneValues& values)
{
    SnakeTemplates t;
    t.playerHead = MakeHead(values, values.playerColor, "PlayerSnakeHead");
    t.playerBody = MakeBody(values, values.playerColor, "PlayerSnakeBodyPart");
    t.computerHead = MakeHead(values, values.computerColor, "SnakeHead");
    t.computerBody = MakeBody(values, values.computerColor, "SnakeBodyPart");
    return t;
}

vx::Prefab SnakeTemplates::MakeHead(const GameSceneValues& v, const vx::Color& color, const char* name)
{
    // Both materials are made once, outside the closure, so the heads built from one template
    // start out sharing them; altering such a material changes all the heads that still use it.
    vx::MaterialPtr material = vx::Material::Create(name, color);
    vx::MaterialPtr mouth = vx::Material::Create("Mouth", v.mouthColor);
    // name is captured as a bare pointer, not as a copy of the text, so callers must pass a string
    // that outlives the prefab, such as the literals used in Make.
    return vx::Prefab{name, [v, material, mouth, name](vx::World& world) -> GameObject& {
                          GameObject& head = world.CreateObject(name);
                          head.SetTag(TagsVexlo::SnakeHeadPiece);
                          head.SetLayer(GameLayers::SnakeHead);
                          auto& module = head.AddComponent<SnakeHeadModule>();
                          auto& part = head.AddComponent<SnakeBodyPart>();
                          part.isHead = true;
                          module.snakeBodyPart = &part;
                          // A kinematic body without gravity is moved by code alone; forces and
                          // contacts do not shift it.
                          auto& body = head.AddComponent<vx::Rigidbody>();
                          body.useGravity = false;
                          body.SetIsKinematic(true);
                          module.rigidbodyMine = &body;
                          TriggerSphere(head, v.headContactRadius);

                          // The front and back triggers have the same radius as the one at the
                          // centre and sit at equal distances ahead and behind. Their tags and
                          // marker components tell a contact at the front from one at the back.
                          GameObject& front = Child(world, head, "HeadFrontCollider", {0, 0, v.headContactOffset});
                          front.SetTag(TagsVexlo::HeadFrontCollider);
                          front.SetLayer(GameLayers::SnakeHead);
                          TriggerSphere(front, v.headContactRadius);
                          module.snakeHeadFrontCollider = &front.AddComponent<SnakeHeadFrontCollider>();

                          GameObject& back = Child(world, head, "HeadBackCollider", {0, 0, -v.headContactOffset});
                          back.SetTag(TagsVexlo::HeadBackCollider);
                          back.SetLayer(GameLayers::SnakeHead);
                          TriggerSphere(back, v.headContactRadius);
                          module.snakeHeadBackCollider = &back.AddComponent<SnakeHeadBackCollider>();

                          // Eating has its own radius and layer, so its reach can be tuned and
                          // filtered without touching the contact spheres. The module keeps the
                          // collider itself here, not a marker component.
                          GameObject& eating = Child(world, head, "EnergyEatingTrigger", Vector3::zero());
                          eating.SetTag(TagsVexlo::HeadEnergyTrigger);
                          eating.SetLayer(GameLayers::HeadTrigger);
                          module.energyEatingTrigger = &TriggerSphere(eating, v.energyEatingRadius);

                          // The plain model is the head's first skin object: a skin swaps
                          // it for its own head model under the same parent, which rides on
                          // the upper jaw's hinge.
                          GameObject& skinParent = AddJaws(world, head, v, mouth);
                          module.skinParent = &skinParent.transform();
                          GameObject& model = Child(world, skinParent, "Model", Vector3::zero());
                          // The sphere mesh has diameter 1, so the scale is twice the radius: a
                          // radius of 0.6 gives 1.2.
                          model.transform().SetLocalScale(Vector3::one() * (2 * v.headRadius));
                          model.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, material);
                          // The camera follows the head's centre, not the model, which tilts
                          // back as the mouth opens.
                          module.snakeHead3DModelTransform = &Child(world, head, "ModelAnchor", Vector3::zero()).transform();
                          // skinParent stays for the life of the head, while this points at the
                          // model now worn, so a skin change has to update it. The same holds for
                          // the renderer stored below.
                          module.skinTransform = &model.transform();
                          part.bodyMeshRenderer = model.GetComponent<vx::MeshRenderer>();

                          module.dustParticlesPoint = &Child(world, head, "DustParticlesPoint", {0, 0, 0.5f}).transform();
                          module.energyTweenToPoint = &Child(world, head, "EnergyTweenToPoint", {0, 0, 0.5f}).transform();
                          module.arrowPoint = &Child(world, head, "ArrowPoint", Vector3::zero()).transform();
                          module.startScaleTransform = &Child(world, head, "StartScale", Vector3::zero()).transform();
                          module.invincibilityVFXPoint =
                              &Child(world, head, "InvincibilityVFXPoint", Vector3::zero()).transform();

                          // Capsule probes start clear of the head (probe radius 2 of the AI
                          // defaults) so a snake does not see its own head as an obstacle.
                          const float ahead = v.probeOriginAhead;
                          // A capsule of radius 2 centred here has its near side at ahead. With
                          // ahead = 1 the centre is 3 units out and the capsule starts 1 unit from
                          // the head's centre; a larger probe radius needs a larger offset.
                          const float probeAhead = ahead + 2.0f;
                          const float side = v.sideProbeAngle;
                          // The constant turns degrees into radians. With probeAhead = 3 and a
                          // side angle of 30, the right origin lies at x = 1.5, z = 2.6. It is
                          // also yawed by 30 degrees, so it looks outwards along the line from the
                          // head's centre; the left one mirrors both.
                          const float rad = side * 0.017453292f;
                          const Vector3 sideOffset(probeAhead * vx::Mathf::Sin(rad), 0,
                                                   probeAhead * vx::Mathf::Cos(rad));
                          module.checkCapsuleOrigin =
                              &Child(world, head, "CheckCapsuleOrigin", {0, 0, probeAhead}).transform();
                          module.checkCapsuleOriginRight =
                              &Child(world, head, "CheckCapsuleOriginRight", sideOffset, side).transform();
                          module.checkCapsuleOriginLeft =
                              &Child(world, head, "CheckCapsuleOriginLeft", {-sideOffset.x, 0, sideOffset.z}, -side)
                                   .transform();
                          // Wall rays have no thickness, so they start at ahead without the extra
                          // 2. The three origins share one point and differ only in yaw.
                          GameObject& wallFront = Child(world, head, "AIWallRaycastOrigin", {0, 0, ahead});
                          module.aiWallRaycastOrigin = &wallFront.transform();
                          // The order is front, right, left, and the first entry is the same
                          // object as aiWallRaycastOrigin.
                          module.aiWallRaycastOriginArray = {
                              &wallFront.transform(),
                              &Child(world, head, "AIWallRaycastOriginRight", {0, 0, ahead}, side).transform(),
                              &Child(world, head, "AIWallRaycastOriginLeft", {0, 0, ahead}, -side).transform(),
                          };
                          // These helpers store what they make in the module, so they run after it
                          // exists on the head.
                          AddCrownsToHead(world, head, module, v);
                          AddArenaPartsToHead(head, module);
                          return head;
                      }};
}

// Builds a body segment: one object with a trigger and a ball, and no child objects. As in
// MakeHead, the material is shared by the parts of one template and name must outlive the prefab.
vx::Prefab SnakeTemplates::MakeBody(const GameSceneValues& v, const vx::Color& color, const char* name)
{
    vx::MaterialPtr material = vx::Material::Create(name, color);
    return vx::Prefab{name, [v, material, name](vx::World& world) -> GameObject& {
                          GameObject& part = world.CreateObject(name);
                          part.SetTag(TagsVexlo::SnakeBodyPart);
                          part.SetLayer(GameLayers::Snake);
                          auto& bodyPart = part.AddComponent<SnakeBodyPart>();
                          // bodyRadius sizes only the trigger; the visible ball follows the
                          // object's scale, which is not set here.
                          TriggerSphere(part, v.bodyRadius);
                          bodyPart.bodyMeshRenderer = &part.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, material);
                          return part;
                      }};
}

} // namespace vexlo
