// The draw list a front end instances from, material sharing, and particles simulated on the
// CPU so that headless runs count the same particles as a window.
#include "engine/render/render.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// Builds renderers in a fresh runtime and keeps the last collected draw list, so a test can first
// compare names and then look at the same items in detail.
class RenderTest : public testing::Test
{
protected:
    // A null material is allowed; the renderer then draws with a plain white one.
    vx::MeshRenderer& MakeRenderer(const char* name, vx::MeshKind kind, vx::MaterialPtr material)
    {
        auto& g = runtime.world().CreateObject(name);
        return g.AddComponent<vx::MeshRenderer>(kind, std::move(material));
    }
    // Leaves the collected items in the fixture for later checks, and relies on CollectDrawList
    // replacing what an earlier call put there. The default mask has every layer bit set.
    std::vector<std::string> DrawnNames(int mask = ~0)
    {
        runtime.System<vx::RenderSystem>().CollectDrawList(items, mask);
        std::vector<std::string> names;
        for (const auto& d : items)
            names.push_back(d.renderer->name());
        return names;
    }
    using Names = std::vector<std::string>;
    vx::Runtime runtime;
    std::vector<vx::MeshDrawItem> items;
};

TEST_F(RenderTest, DrawListGroupsByMeshAndMaterialStateAndSkipsHiddenRenderers)
{
    auto plain = vx::Material::Create("Plain", vx::Color::red());
    auto textured = vx::Material::Create("Textured");
    textured->texture = "grass";
    MakeRenderer("cube", vx::MeshKind::Cube, plain);
    MakeRenderer("sphereA", vx::MeshKind::Sphere, plain).transform().SetPosition({1, 2, 3});
    MakeRenderer("sphereTex", vx::MeshKind::Sphere, textured);
    MakeRenderer("sphereB", vx::MeshKind::Sphere, plain);
    MakeRenderer("disabled", vx::MeshKind::Sphere, plain).SetEnabled(false);
    MakeRenderer("inactive", vx::MeshKind::Sphere, plain).gameObject().SetActive(false);

    // The cube was created first but is drawn last: mesh kind ranks first, then texture, with the
    // empty name ahead of "grass". Creation order only settles ties such as sphereA and sphereB.
    EXPECT_EQ(DrawnNames(), (Names{"sphereA", "sphereB", "sphereTex", "cube"}));
    std::vector<int> batches;
    for (const auto& d : items)
        batches.push_back(d.batch);
    // The batch number rises where mesh or material state changes: both plain spheres share 0, the
    // textured one gets 1 and the cube 2.
    EXPECT_EQ(batches, (std::vector<int>{0, 0, 1, 2}));
    EXPECT_EQ(items[0].color, vx::Color::red());
    EXPECT_EQ(items[0].world, items[0].renderer->transform().localToWorldMatrix());
    EXPECT_EQ(items[0].world.GetPosition(), vx::Vector3(1, 2, 3));
    EXPECT_EQ(items[2].texture, "grass");
}

TEST_F(RenderTest, DrawListFollowsEnableActivationDestroyAndLayers)
{
    auto mat = vx::Material::Create("M");
    auto& a = MakeRenderer("a", vx::MeshKind::Quad, mat);
    auto& b = MakeRenderer("b", vx::MeshKind::Quad, mat);
    auto& c = MakeRenderer("c", vx::MeshKind::Quad, mat);
    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    EXPECT_EQ(DrawnNames(), (Names{"c"}));
    // Switching a and b back on after c was already listed would put them last if joins were
    // simply appended.
    a.SetEnabled(true);
    b.gameObject().SetActive(true);
    EXPECT_EQ(DrawnNames(), (Names{"a", "b", "c"})) << "creation order, whatever the enable order";
    vx::Destroy(b.gameObject());
    // The frame completes the destruction before the list is collected again.
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(DrawnNames(), (Names{"a", "c"}));
    c.gameObject().SetLayer(5);
    // The mask has one bit for each layer, so 1 << 5 selects layer 5 alone and its complement
    // everything else.
    EXPECT_EQ(DrawnNames(1 << 5), (Names{"c"}));
    EXPECT_EQ(DrawnNames(~(1 << 5)), (Names{"a"}));
}

TEST_F(RenderTest, DrawListRegroupsWhenAMeshOrMaterialKeyChanges)
{
    auto plain = vx::Material::Create("Plain");
    auto other = vx::Material::Create("Other");
    MakeRenderer("a", vx::MeshKind::Sphere, plain);
    auto& b = MakeRenderer("b", vx::MeshKind::Sphere, plain);
    MakeRenderer("c", vx::MeshKind::Sphere, other);
    EXPECT_EQ(DrawnNames(), (Names{"a", "b", "c"}));

    plain->texture = "zebra"; // a shared material: both users move, after the plain sphere
    // c still has an empty texture name, which sorts before "zebra", so the two changed spheres
    // move behind it together.
    EXPECT_EQ(DrawnNames(), (Names{"c", "a", "b"}));
    EXPECT_EQ(items[1].batch, items[2].batch);
    EXPECT_NE(items[0].batch, items[1].batch);
    b.mesh = vx::MeshKind::Named;
    b.meshName = "arrow";
    // The order of names stays the same although b has left the spheres, because the Named kind
    // sorts after them.
    EXPECT_EQ(DrawnNames(), (Names{"c", "a", "b"}));
    b.meshName = "apple"; // same kind, another name: a group of its own
    auto& d = MakeRenderer("d", vx::MeshKind::Named, plain);
    d.meshName = "arrow";
    EXPECT_EQ(DrawnNames(), (Names{"c", "a", "b", "d"}));
    b.SetSharedMaterial(other);
    other->pattern = 3;
    plain->texture.clear();
    // Now a and c differ only in pattern, and b comes before d because "apple" precedes "arrow".
    // The mesh name outranks the pattern: b has pattern 3 and d the lower default.
    EXPECT_EQ(DrawnNames(), (Names{"a", "c", "b", "d"}));
    std::vector<int> batches;
    for (const auto& item : items)
        batches.push_back(item.batch);
    EXPECT_EQ(batches, (std::vector<int>{0, 1, 2, 3}));
}

// A front end walks the order as last built, checking each renderer's group as it reads it:
// joins and leaves show at once, an in-place key change shows as a failed check and is sorted
// in by the next checked call, and the revision moves exactly when the order changes.
TEST_F(RenderTest, UncheckedWalkSeesJoinsAndFailsOnKeyChanges)
{
    const vx::RenderSystem& system = runtime.System<vx::RenderSystem>();
    auto plain = vx::Material::Create("Plain");
    auto other = vx::Material::Create("Other");
    auto& a = MakeRenderer("a", vx::MeshKind::Sphere, plain);
    MakeRenderer("b", vx::MeshKind::Sphere, other);
    auto names = [](const std::vector<vx::DrawEntry>& order) {
        Names out;
        for (const vx::DrawEntry& e : order)
            out.push_back(e.renderer->name());
        return out;
    };
    // Does what a front end does while drawing: walks the kept order and tests each entry's group,
    // without causing a new sort.
    auto failing = [&] {
        Names out;
        for (const vx::DrawEntry& e : system.DrawOrderUnchecked())
            if (!system.InDrawGroup(e)) out.push_back(e.renderer->name());
        return out;
    };
    // The first checked call settles the order, so the revision read below belongs to a finished
    // list.
    EXPECT_EQ(names(system.DrawOrder()), (Names{"a", "b"}));
    for (const vx::DrawEntry& e : system.DrawOrder()) {
        // Entries carry the object and transform pointers beside the renderer, and these must stay
        // in step with it.
        EXPECT_EQ(e.object, &e.renderer->gameObject());
        EXPECT_EQ(e.transform, &e.renderer->transform());
    }
    const uint64_t still = system.DrawOrderRevision();
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(names(system.DrawOrder()), (Names{"a", "b"}));
    EXPECT_EQ(system.DrawOrderRevision(), still) << "a frame with no change keeps the order";

    auto& c = MakeRenderer("c", vx::MeshKind::Cube, plain);
    // c is a cube, so it belongs after both spheres; the unchecked walk shows it without a checked
    // call in between.
    EXPECT_EQ(names(system.DrawOrderUnchecked()), (Names{"a", "b", "c"}));
    const uint64_t joined = system.DrawOrderRevision();
    EXPECT_NE(joined, still);

    plain->texture = "zebra"; // in place: a and c fail the check, the order is not yet redone
    // Both failing renderers use the changed material; b uses the other one and still passes.
    EXPECT_EQ(failing(), (Names{"a", "c"}));
    EXPECT_EQ(system.DrawOrderRevision(), joined);
    // The checked call sorts again: b has the empty texture, a follows with "zebra", and the cube
    // c stays behind the spheres.
    EXPECT_EQ(names(system.DrawOrder()), (Names{"b", "a", "c"}));
    EXPECT_NE(system.DrawOrderRevision(), joined);
    EXPECT_EQ(failing(), Names{});

    a.SetEnabled(false);
    vx::Destroy(c.gameObject());
    runtime.Frame(1.0 / 60);
    // After the frame, a disabled renderer and a destroyed one are both gone without a checked
    // call.
    EXPECT_EQ(names(system.DrawOrderUnchecked()), (Names{"b"}));
}

// The kept order must equal a full sort after any mix of creation, enabling, destruction and
// key changes, frame after frame.
TEST_F(RenderTest, KeptDrawOrderMatchesAFullSortThroughChurn)
{
    std::vector<vx::MaterialPtr> materials;
    for (int i = 0; i < 4; ++i) {
        materials.push_back(vx::Material::Create("M" + std::to_string(i)));
        // The patterns run 0, 1, 0, 1, so different materials can have equal keys and their
        // renderers must then share a batch.
        materials.back()->pattern = i % 2;
    }
    const vx::MeshKind kinds[] = {vx::MeshKind::Sphere, vx::MeshKind::Cube, vx::MeshKind::Quad};
    std::vector<vx::MeshRenderer*> live;
    // The fixed seed repeats the same churn on each run, so a failing step can be reproduced.
    vx::RandomGenerator random(11);
    // Results serve as indices, so the upper bound has to be exclusive: pick(4) gives 0 to 3.
    auto pick = [&](int n) { return random.Range(0, n); };
    for (int step = 0; step < 60; ++step) {
        // Eight renderers join in each step and at most four are destroyed, so the list grows by
        // at least four a step and holds 240 or more at the end.
        for (int k = 0; k < 8; ++k)
            live.push_back(&MakeRenderer("r", kinds[pick(3)], materials[size_t(pick(4))]));
        for (int k = 0; k < 4 && !live.empty(); ++k) {
            size_t i = size_t(pick(int(live.size())));
            switch (pick(4)) {
            case 0:
                live[i]->SetEnabled(!live[i]->enabled());
                break;
            case 1:
                vx::Destroy(live[i]->gameObject());
                // The pointer is dropped together with the object, since the frame below completes
                // the destruction and nothing may read it afterwards.
                live.erase(live.begin() + std::ptrdiff_t(i));
                break;
            case 2:
                live[i]->mesh = kinds[pick(3)];
                break;
            default:
                live[i]->SetSharedMaterial(materials[size_t(pick(4))]);
            }
        }
        // Runs at steps 3, 10, 17 and so on up to 59. One in-place edit changes the key of all the
        // material's users at once, without a call on any renderer.
        if (step % 7 == 3) materials[size_t(pick(4))]->texture = "t" + std::to_string(pick(3));
        runtime.Frame(1.0 / 60);

        std::vector<const vx::MeshRenderer*> expected;
        // The expected list is rebuilt from scratch each step, so it cannot inherit a mistake from
        // the order the system keeps.
        for (const vx::MeshRenderer* r : live)
            if (r->isActiveAndEnabled()) expected.push_back(r);
        auto key = [](const vx::MeshRenderer* r) {
            const vx::Material& m = r->drawnMaterial();
            // The instance id makes each key unique, so the result does not depend on std::sort
            // being stable. The mesh name can be left out because no renderer here is of the Named
            // kind. The texture view points into the material, which is not edited before the
            // comparison ends.
            return std::make_tuple(r->mesh, std::string_view(m.texture), m.pattern, r->GetInstanceID());
        };
        std::sort(expected.begin(), expected.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
        runtime.System<vx::RenderSystem>().CollectDrawList(items);
        // Has to stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(items.size(), expected.size()) << "step " << step;
        int batch = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            ASSERT_EQ(items[i].renderer, expected[i]) << "step " << step << " item " << i;
            // The key without the instance id: renderers that differ only in id belong to one
            // batch.
            auto group = [&](size_t j) {
                auto [mesh, texture, pattern, id] = key(expected[j]);
                return std::make_tuple(mesh, texture, pattern);
            };
            if (i > 0 && group(i) != group(i - 1)) ++batch;
            ASSERT_EQ(items[i].batch, batch) << "step " << step << " item " << i;
        }
    }
}

TEST_F(RenderTest, SharedMaterialChangesEveryUserOwnCopyOnlyOne)
{
    auto shared = vx::Material::Create("Body", vx::Color::blue());
    auto& r1 = MakeRenderer("r1", vx::MeshKind::Sphere, shared);
    auto& r2 = MakeRenderer("r2", vx::MeshKind::Sphere, shared);
    shared->color = vx::Color::green();
    EXPECT_EQ(r2.drawnMaterial().color, vx::Color::green());

    // Asking for material() gives r1 a copy of its own, so the white reaches neither the shared
    // material nor r2.
    r1.material().color = vx::Color::white();
    EXPECT_TRUE(r1.HasOwnMaterial());
    EXPECT_EQ(r1.drawnMaterial().color, vx::Color::white());
    EXPECT_EQ(shared->color, vx::Color::green());
    // Once the copy exists, sharedMaterial() no longer returns the material that r2 uses.
    EXPECT_NE(r1.sharedMaterial(), shared);

    r1.SetSharedMaterial(shared); // back to the shared one, the copy is dropped
    EXPECT_FALSE(r1.HasOwnMaterial());
    EXPECT_EQ(r1.drawnMaterial().color, vx::Color::green());

    auto& bare = MakeRenderer("bare", vx::MeshKind::Cube, nullptr);
    EXPECT_EQ(bare.drawnMaterial().color, vx::Color::white());
    bare.material().SetColor("_TopColor", vx::Color::red());
    EXPECT_EQ(bare.drawnMaterial().GetColor("_TopColor"), vx::Color::red());
    // "_Color" is another way to reach the main colour field, while "_TopColor" above is kept as a
    // separate named colour.
    bare.material().SetColor("_Color", vx::Color::black());
    EXPECT_EQ(bare.drawnMaterial().color, vx::Color::black());
}

class ParticleTest : public testing::Test
{
protected:
    vx::ParticleEmitter& MakeEmitter()
    {
        auto& g = runtime.world().CreateObject("Emitter");
        return g.AddComponent<vx::ParticleEmitter>();
    }
    // Rounds to whole frames of 1/60 s, so 0.9 s is 54 frames and 0.45 s is 27. The added 0.5
    // keeps a product just under a whole number from losing a frame.
    void Run(double seconds) { runtime.RunFrames(int(seconds * 60 + 0.5), 1.0 / 60); }
    vx::Runtime runtime;
};

TEST_F(ParticleTest, BurstsLiveForTheirLifetimeInGameTime)
{
    auto& e = MakeEmitter();
    e.startLifetime = 1;
    e.Emit(10);
    e.Emit(5);
    EXPECT_EQ(e.particleCount(), 15);
    EXPECT_TRUE(e.isPlaying());
    // 54 frames leave the particles at 0.9 of their 1 s; the 12 frames run further down bring them
    // to 1.1 s, past the end.
    Run(0.9);
    EXPECT_EQ(e.particleCount(), 15);
    EXPECT_EQ(runtime.System<vx::RenderSystem>().LiveParticleCount(), 15);
    Run(0.2);
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_FALSE(e.isPlaying());

    // Paused game time holds them; an emitter on real time goes on.
    auto& realTime = MakeEmitter();
    realTime.useUnscaledTime = true;
    e.Emit(3);
    realTime.Emit(4);
    vx::Time::SetTimeScale(0);
    Run(2);
    EXPECT_EQ(e.particleCount(), 3);
    // Two seconds of real time outlast the default lifetime, so the emitter on unscaled time has
    // emptied.
    EXPECT_EQ(realTime.particleCount(), 0);
}

TEST_F(ParticleTest, LifetimeRangeSpreadsDeathsAndThePoolCapsCount)
{
    auto& e = MakeEmitter();
    e.startLifetime = vx::FloatRange(0.5f, 1.5f);
    e.maxParticles = 40;
    e.Emit(30);
    e.Emit(30);
    // 60 were asked for in two bursts, and the second is cut short at the cap of 40.
    EXPECT_EQ(e.particleCount(), 40);
    Run(0.45);
    // 0.45 s is below the shortest lifetime of 0.5 s, so none may have died yet.
    EXPECT_EQ(e.particleCount(), 40);
    Run(0.55);
    // At 1.0 s, the middle of the range, some have died and some live on. At 1.6 s, past the
    // longest lifetime, none is left.
    EXPECT_GT(e.particleCount(), 0);
    EXPECT_LT(e.particleCount(), 40);
    for (int i = 0; i < e.particleCount(); ++i)
        EXPECT_LT(e.particles()[i].age, e.particles()[i].lifetime);
    Run(0.6);
    EXPECT_EQ(e.particleCount(), 0);
}

TEST_F(ParticleTest, DisabledOrInactiveEmittersHoldNoParticles)
{
    auto& e = MakeEmitter();
    e.SetEnabled(false);
    e.Emit(5);
    // A burst asked for while disabled is dropped, not saved up for when the emitter is enabled
    // again.
    EXPECT_EQ(e.particleCount(), 0);
    e.SetEnabled(true);
    e.Emit(5);
    e.gameObject().SetActive(false);
    EXPECT_EQ(e.particleCount(), 0);
    // The system lists only active emitters, so a front end has nothing to walk here.
    EXPECT_EQ(runtime.System<vx::RenderSystem>().Emitters().size(), 0u);
}

TEST_F(ParticleTest, MotionFollowsSpeedSpreadAndGravityAndIsSeeded)
{
    auto& straight = MakeEmitter();
    straight.transform().SetPosition({0, 1, 0});
    straight.transform().SetEulerAngles({0, 90, 0}); // forward = +x
    straight.spreadAngle = 0;
    straight.startSpeed = 2;
    straight.gravityModifier = 1;
    straight.startLifetime = 5;
    straight.Emit(1);
    Run(1);
    const vx::Particle& p = straight.particles()[0];
    EXPECT_NEAR(p.position.x, 2, 1e-3f);
    EXPECT_NEAR(p.velocity.y, -vx::ParticleEmitter::kGravity, 1e-3f);
    // The tolerance is wide because gravity is applied frame by frame: with 60 steps such a sum
    // can differ from the exact half g t squared by g / 120.
    EXPECT_NEAR(p.position.y, 1 - 0.5f * vx::ParticleEmitter::kGravity, 0.1f);

    // Same seed, same particles; the game's shared generator is left alone.
    const auto sharedState = vx::Random::GetState();
    auto& a = MakeEmitter();
    auto& b = MakeEmitter();
    auto& c = MakeEmitter();
    // a and b keep the default seed and so must match; only c is given another.
    c.SetRandomSeed(7);
    for (auto* e : {&a, &b, &c}) {
        e->spreadAngle = 180;
        e->startSize = vx::FloatRange(0.5f, 2);
        e->Emit(20);
    }
    Run(0.25);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].size, b.particles()[i].size);
        differs |= a.particles()[i].position != c.particles()[i].position;
        // 15 frames at speed 5 carry a particle 1.25 units from the origin. The check holds
        // because these emitters stay at the origin and have no gravity by default.
        EXPECT_NEAR(a.particles()[i].position.magnitude(), 5 * 0.25f, 1e-3f) << "speed 5, any direction";
    }
    EXPECT_TRUE(differs);
    // An unchanged state word shows that neither emitting nor simulating drew from the shared
    // generator.
    EXPECT_EQ(vx::Random::GetState().s[0], sharedState.s[0]);
}

} // namespace
