/*
 * Turns each skin's data into a head prefab and points the skins at their templates. Bind fills
 * heads and body, and MakeHeadModel wraps the building code in a closure that runs when the prefab
 * is instantiated. The skins hold plain pointers into the SkinTemplates object, so it must stay in
 * place while they are used.
 */
#include "game/scenes/skin_templates.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/scenes/snake_templates.h"
#include "game/skins/snake_skin_3d_model_head_refs.h"
#include "game/skins/snake_skins_list_so.h"

namespace vexlo {

using vx::GameObject;
using vx::Vector3;

namespace {

// Model proportions in the head's unit sphere (diameter 1): the eyes sit on the upper front,
// where a camera above and behind the snake sees them.
Vector3 ShapeScale(SkinHeadShape shape)
{
    switch (shape) {
    case SkinHeadShape::Wide:
        return {1.3f, 0.8f, 1.1f};
    case SkinHeadShape::Snout:
        return {0.95f, 0.95f, 1.15f};
    case SkinHeadShape::Round:
        break;
    }
    return Vector3::one();
}

GameObject& Ball(vx::World& world, GameObject& parent, const char* name, const Vector3& at, float diameter,
                 const vx::MaterialPtr& material)
{
    GameObject& g = world.CreateObject(name, &parent.transform());
    g.transform().SetLocalPosition(at);
    g.transform().SetLocalScale(Vector3::one() * diameter);
    g.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, material);
    return g;
}

GameObject& Eye(vx::World& world, GameObject& head, const char* name, float side, const SnakeSkinSO& skin)
{
    // The eye's centre lies about 0.47 from the head's centre, just inside the 0.5 surface, so its
    // outer part stands out. The pupil is placed in the eye's own units and reaches about 0.33 +
    // 0.26 = 0.59, past the eye's 0.5.
    GameObject& eye = Ball(world, head, name, {side * 0.24f, 0.27f, 0.3f}, 0.34f, skin.eyeMaterial);
    Ball(world, eye, "Pupil", {side * 0.05f, 0.12f, 0.3f}, 0.52f, skin.pupilMaterial);
    return eye;
}

} // namespace

vx::Prefab SkinTemplates::MakeHeadModel(const SnakeSkinSO& skin, const GameSceneValues& v)
{
    const std::string name = "HeadModel_" + skin.skinID;
    // The closure keeps this pointer, so shape and materials are read at each build and the skin
    // must not move or be destroyed before then.
    const SnakeSkinSO* s = &skin;
    const float diameter = 2 * v.headRadius;
    return vx::Prefab{
        name, [s, name, diameter](vx::World& world) -> GameObject& {
            GameObject& head = world.CreateObject(name);
            auto& refs = head.AddComponent<SnakeSkin_3DModelHeadRefs>();
            // A Wide head of radius 1 gets 2.6, 1.6, 2.2. Eyes and snout are children of the head,
            // so they stretch with it.
            refs.templateLocalScale = ShapeScale(s->headShape) * diameter;
            head.transform().SetLocalScale(refs.templateLocalScale);
            refs.headMeshRenderer =
                &head.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, s->materialType_headMaterial);
            if (s->headShape == SkinHeadShape::Snout)
                Ball(world, head, "Snout", {0, -0.08f, 0.4f}, 0.55f, s->materialType_headMaterial);
            refs.rightEye = &Eye(world, head, "RightEye", 1, *s);
            refs.leftEye = &Eye(world, head, "LeftEye", -1, *s);
            refs.hasEyes = true;
            return head;
        }};
}

void SkinTemplates::Bind(SnakeSkinsListSO& skins, const GameSceneValues& values)
{
    heads.clear();
    body = SnakeTemplates::MakeBody(values, values.playerColor, "SkinBodyPart");
    for (SnakeSkinSO& skin : skins.list) {
        // A deque leaves its elements in place on push_back, so the address taken below stays
        // valid; a vector could move them.
        heads.push_back(MakeHeadModel(skin, values));
        skin.headTemplate = &heads.back();
        skin.bodyTemplate = &body;
    }
}

} // namespace vexlo
