// One physics step and the AI probes on the game's workload, against Bullet's collision world
// configured as a game engineer would for this game.
//
// Workload A: 100 snakes of 200 body spheres (solid, no rigid body, radius 0.5..1.5 per snake)
// moving every step along smooth paths inside a disc of radius 150; 2,000 static orb triggers;
// a head per snake with a kinematic body and three sphere triggers (eating sphere, front, back);
// 64 wall boxes on the rim. Workload B: other snake counts and lengths in an arena scaled so the
// density of body parts and orbs stays that of A (so the cost should grow linearly with the
// colliders); WorkloadB_SameArena crowds them into A's disc instead.
// Moving the transforms is the game's work and is left out of the timing on both sides; the
// step (sync, broadphase, narrow phase, contact diff, dispatch) is timed.
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h" // the world's statistics and contact lists
#include "engine/scene/scene.h"
#include "game/core/playfield_bounds.h"
#if __has_include("engine/scene/pose_buffer.h")
#include "engine/scene/pose_buffer.h"
#define VEXLO_BENCH_POSE_BUFFERS 1 // bodies kept in pose arrays, as the game's snakes do
#endif

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using vx::Quaternion;
using vx::Vector3;

constexpr float BaseArenaRadius = 150.0f;
constexpr int BaseParts = 100 * 200;
constexpr float Speed = 6.0f; // units per second
constexpr float Dt = 0.02f;
constexpr int BaseOrbs = 2000;
constexpr int WallCount = 64;
constexpr int BodyLayer = 8, OrbLayer = 9, HeadLayer = 10, WallLayer = 11;

// The paths: each snake circles its own centre with a wobble; part k trails the head by k lags.
struct Workload
{
    struct Snake
    {
        Vector3 center;
        float pathRadius, omega, phase, thickness, lag;
    };
    std::vector<Snake> snakes;
    std::vector<Vector3> orbs;
    std::vector<float> orbRadius;
    int parts = 0;
    float arena = BaseArenaRadius;
    double time = 0.0;

    Workload(int snakeCount, int partCount, bool scaledArena) : parts(partCount)
    {
        const float ratio = scaledArena ? float(snakeCount * partCount) / float(BaseParts) : 1.0f;
        arena = BaseArenaRadius * std::sqrt(ratio);
        const float pathScale = std::min(1.0f, arena / BaseArenaRadius);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int s = 0; s < snakeCount; ++s) {
            Snake sn;
            sn.pathRadius = (20.0f + 30.0f * unit(rng)) * pathScale;
            const float reach = arena - 8.0f - sn.pathRadius * 1.1f;
            const float a = unit(rng) * 6.2831853f, d = std::sqrt(unit(rng)) * reach;
            sn.center = {d * std::cos(a), 0.0f, d * std::sin(a)};
            sn.omega = Speed / sn.pathRadius * (unit(rng) < 0.5f ? 1.0f : -1.0f);
            sn.phase = unit(rng) * 6.2831853f;
            sn.thickness = 0.5f + unit(rng);
            sn.lag = sn.thickness * 0.6f / Speed;
            snakes.push_back(sn);
        }
        const int orbCount = int(float(BaseOrbs) * ratio);
        for (int i = 0; i < orbCount; ++i) {
            const float a = unit(rng) * 6.2831853f, d = std::sqrt(unit(rng)) * (arena - 3.0f);
            orbs.push_back({d * std::cos(a), 0.0f, d * std::sin(a)});
            orbRadius.push_back(0.3f + 0.3f * unit(rng));
        }
    }
    Vector3 At(int s, int k) const
    {
        const Snake& sn = snakes[size_t(s)];
        const float theta = float(double(sn.omega) * (time - double(k) * sn.lag)) + sn.phase;
        const float r = sn.pathRadius * (1.0f + 0.1f * std::sin(5.0f * theta));
        return sn.center + Vector3(r * std::cos(theta), 0.0f, r * std::sin(theta));
    }
    Quaternion HeadRotation(int s) const
    {
        const Vector3 fwd = At(s, 0) - At(s, 1);
        return Quaternion::LookRotation(fwd.sqrMagnitude() > 0 ? fwd : Vector3::forward());
    }
    Vector3 WallPosition(int i, Quaternion& rotation) const
    {
        rotation = Quaternion::Euler(0.0f, float(i) * 360.0f / float(WallCount), 0.0f);
        return rotation * Vector3(0.0f, 0.0f, arena);
    }
    /// Half the length of a wall: the rim's share plus a little overlap.
    float WallHalfLength() const { return arena * 3.1415927f / float(WallCount) * 1.04f; }
};

// --- Vexlo ---------------------------------------------------------------------------------------

class Counter : public vx::Behaviour
{
public:
    void OnTriggerEnter(vx::Collider&, vx::Collider&) override { ++events; }
    void OnTriggerStay(vx::Collider&, vx::Collider&) override { ++events; }
    void OnTriggerExit(vx::Collider&, vx::Collider&) override { ++events; }
    int events = 0;
};

// The game's heads listen for enters only (and exits): their stays are skipped unheard.
class EnterExitCounter : public vx::Behaviour
{
public:
    void OnTriggerEnter(vx::Collider&, vx::Collider&) override { ++events; }
    void OnTriggerExit(vx::Collider&, vx::Collider&) override { ++events; }
    int events = 0;
};

struct VexloScene
{
    Workload load;
    vx::Runtime runtime;
    std::vector<vx::Transform*> bodies; // snake-major, head excluded
    std::vector<vx::Transform*> heads;
#ifdef VEXLO_BENCH_POSE_BUFFERS
    std::vector<std::unique_ptr<vx::PoseBuffer>> bodyPoses; // one per snake
#endif

    VexloScene(int snakes, int parts, bool scaledArena = false, bool headsHearStays = true)
        : load(snakes, parts, scaledArena)
    {
        vx::World& w = runtime.world();
        vx::Physics::SetAutoSyncTransforms(true); // as the game's start-up does
        for (int s = 0; s < snakes; ++s) {
            const float th = load.snakes[size_t(s)].thickness;
            vx::GameObject& head = w.CreateObject("head");
            head.SetLayer(HeadLayer);
            head.transform().SetPositionAndRotation(load.At(s, 0), load.HeadRotation(s));
            head.AddComponent<vx::Rigidbody>().SetIsKinematic(true);
            auto& eat = head.AddComponent<vx::SphereCollider>();
            eat.SetRadius(th * 1.5f);
            eat.SetIsTrigger(true);
            if (headsHearStays)
                head.AddComponent<Counter>();
            else
                head.AddComponent<EnterExitCounter>();
            for (float z : {th * 0.8f, -th * 0.8f}) {
                vx::GameObject& probe = w.CreateObject("headPart", &head.transform());
                probe.SetLayer(HeadLayer);
                probe.transform().SetLocalPosition({0.0f, 0.0f, z});
                auto& c = probe.AddComponent<vx::SphereCollider>();
                c.SetRadius(th * 0.5f);
                c.SetIsTrigger(true);
            }
            heads.push_back(&head.transform());
#ifdef VEXLO_BENCH_POSE_BUFFERS
            bodyPoses.push_back(std::make_unique<vx::PoseBuffer>());
#endif
            for (int k = 1; k <= parts; ++k) {
                vx::GameObject& part = w.CreateObject("part");
                part.SetLayer(BodyLayer);
                part.transform().SetPosition(load.At(s, k));
                part.AddComponent<vx::SphereCollider>().SetRadius(th);
                bodies.push_back(&part.transform());
#ifdef VEXLO_BENCH_POSE_BUFFERS
                bodyPoses.back()->Bind(part.transform());
#endif
            }
        }
        for (size_t i = 0; i < load.orbs.size(); ++i) {
            vx::GameObject& orb = w.CreateObject("orb");
            orb.SetLayer(OrbLayer);
            orb.transform().SetPosition(load.orbs[i]);
            auto& c = orb.AddComponent<vx::SphereCollider>();
            c.SetRadius(load.orbRadius[i]);
            c.SetIsTrigger(true);
        }
        for (int i = 0; i < WallCount; ++i) {
            vx::GameObject& wall = w.CreateObject("wall");
            wall.SetLayer(WallLayer);
            Quaternion r;
            const Vector3 p = load.WallPosition(i, r);
            wall.transform().SetPositionAndRotation(p, r);
            wall.AddComponent<vx::BoxCollider>().SetSize({load.WallHalfLength() * 2.0f, 4.0f, 2.0f});
        }
        vx::Physics::Simulate(Dt);
    }
    void Move()
    {
        load.time += Dt;
        const int snakes = int(load.snakes.size());
        for (int s = 0; s < snakes; ++s) {
            heads[size_t(s)]->SetPositionAndRotation(load.At(s, 0), load.HeadRotation(s));
#ifdef VEXLO_BENCH_POSE_BUFFERS
            vx::PoseBuffer& poses = *bodyPoses[size_t(s)];
            for (int k = 1; k <= load.parts; ++k)
                poses.SetPose(size_t(k - 1), load.At(s, k), Quaternion::identity());
            poses.Touched();
#else
            vx::Transform* const* part = &bodies[size_t(s) * size_t(load.parts)];
            for (int k = 1; k <= load.parts; ++k)
                part[k - 1]->SetPosition(load.At(s, k));
#endif
        }
    }
};

void RunVexloStep(benchmark::State& state, int snakes, int parts, bool scaledArena,
                  bool headsHearStays = true)
{
    VexloScene scene(snakes, parts, scaledArena, headsHearStays);
    size_t pairs = 0, rebinned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Move();
        state.ResumeTiming();
        vx::Physics::Simulate(Dt);
        const auto st = vx::Physics::world().stats();
        pairs += st.touchingPairs;
        rebinned += st.rebinned;
    }
    const auto st = vx::Physics::world().stats();
    state.counters["colliders"] = double(st.proxies);
    state.counters["buckets"] = double(st.gridBuckets);
    state.counters["bucketsInUse"] = double(st.gridBucketsInUse);
    state.counters["pairs"] = benchmark::Counter(double(pairs), benchmark::Counter::kAvgIterations);
    state.counters["rebinned"] = benchmark::Counter(double(rebinned), benchmark::Counter::kAvgIterations);
}

void PhysicsStep_WorkloadA_Vexlo(benchmark::State& state)
{
    RunVexloStep(state, 100, 200, false);
}
BENCHMARK(PhysicsStep_WorkloadA_Vexlo)->Unit(benchmark::kMicrosecond);

// The same step with heads that, like the game's, do not listen for stays.
void PhysicsStep_WorkloadA_Vexlo_HeadsHearNoStays(benchmark::State& state)
{
    RunVexloStep(state, 100, 200, false, false);
}
BENCHMARK(PhysicsStep_WorkloadA_Vexlo_HeadsHearNoStays)->Unit(benchmark::kMicrosecond);

// The sync alone, as a step of workload A begins it (the head transforms, then the body parts'
// pose buffers, then the re-bins): the rest of the step runs untimed after it, so that each
// sync starts from the cache a step leaves.
void PhysicsSync_WorkloadA_Vexlo(benchmark::State& state)
{
    VexloScene scene(100, 200);
    for (auto _ : state) {
        state.PauseTiming();
        scene.Move();
        state.ResumeTiming();
        vx::Physics::SyncTransforms();
        state.PauseTiming();
        vx::Physics::Simulate(Dt);
        state.ResumeTiming();
    }
}
BENCHMARK(PhysicsSync_WorkloadA_Vexlo)->Unit(benchmark::kMicrosecond);

void PhysicsStep_WorkloadB(benchmark::State& state)
{
    RunVexloStep(state, int(state.range(0)), int(state.range(1)), true);
}
BENCHMARK(PhysicsStep_WorkloadB)
    ->Args({10, 200})
    ->Args({100, 200})
    ->Args({300, 500})
    ->Unit(benchmark::kMicrosecond);

void PhysicsStep_WorkloadB_SameArena(benchmark::State& state)
{
    RunVexloStep(state, int(state.range(0)), int(state.range(1)), false);
}
BENCHMARK(PhysicsStep_WorkloadB_SameArena)->Args({300, 500})->Unit(benchmark::kMicrosecond);

// 100 AI probe sets: an orb search (sphere r = 10), two capsule probes, five wall rays of 20.
// PhysicsQueries asks the physics world for each of them; Vexlo is the game's probe set: the
// same orb search and capsule checks, and the rays against the arena's edge as the playfield
// bounds describe it (the rim disc at the walls' inner face) instead of the wall colliders.
struct ProbeScene : VexloScene
{
    static constexpr int orbMask = 1 << OrbLayer, snakeMask = (1 << BodyLayer) | (1 << HeadLayer),
                         wallMask = 1 << WallLayer;
    vexlo::PlayfieldBounds* bounds = nullptr;
    ProbeScene() : VexloScene(100, 200)
    {
        bounds = &runtime.world().CreateObject("ground").AddComponent<vexlo::PlayfieldBounds>();
        bounds->SetDisc(Vector3(), load.arena - 1.0f);
    }
};

void PhysicsProbes_WorkloadA_PhysicsQueries(benchmark::State& state)
{
    ProbeScene scene;
    vx::Collider* found[8];
    vx::RaycastHit hit[1];
    int hits = 0;
    for (auto _ : state) {
        for (vx::Transform* head : scene.heads) {
            const Vector3 p = head->position();
            const Vector3 fwd = head->forward(), right = head->right();
            hits += vx::Physics::OverlapSphereNonAlloc(p, 10.0f, found, 8, ProbeScene::orbMask);
            hits += vx::Physics::CheckCapsule(p + fwd * 2.0f, p + fwd * 7.0f, 1.0f, ProbeScene::snakeMask);
            hits += vx::Physics::CheckCapsule(p + right * 2.0f, p + right * 2.0f + fwd * 5.0f, 1.0f,
                                              ProbeScene::snakeMask);
            for (int r = -2; r <= 2; ++r) {
                const Vector3 dir = Quaternion::Euler(0.0f, float(r) * 30.0f, 0.0f) * fwd;
                hits += vx::Physics::RaycastNonAlloc(p, dir, hit, 1, 20.0f, ProbeScene::wallMask);
            }
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits"] = double(hits) / double(state.iterations());
}
BENCHMARK(PhysicsProbes_WorkloadA_PhysicsQueries)->Unit(benchmark::kMicrosecond);

void PhysicsProbes_WorkloadA_Vexlo(benchmark::State& state)
{
    ProbeScene scene;
    vx::Collider* found[8];
    vexlo::PlayfieldBounds::EdgeHit edge;
    int hits = 0;
    for (auto _ : state) {
        for (vx::Transform* head : scene.heads) {
            const Vector3 p = head->position();
            const Vector3 fwd = head->forward(), right = head->right();
            hits += vx::Physics::OverlapSphereNonAlloc(p, 10.0f, found, 8, ProbeScene::orbMask);
            hits += vx::Physics::CheckCapsule(p + fwd * 2.0f, p + fwd * 7.0f, 1.0f, ProbeScene::snakeMask);
            hits += vx::Physics::CheckCapsule(p + right * 2.0f, p + right * 2.0f + fwd * 5.0f, 1.0f,
                                              ProbeScene::snakeMask);
            for (int r = -2; r <= 2; ++r) {
                const Vector3 dir = Quaternion::Euler(0.0f, float(r) * 30.0f, 0.0f) * fwd;
                hits += scene.bounds->Raycast(p, dir, 20.0f, edge);
            }
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits"] = double(hits) / double(state.iterations());
}
BENCHMARK(PhysicsProbes_WorkloadA_Vexlo)->Unit(benchmark::kMicrosecond);

// --- Plain grid: the lower bound ------------------------------------------------------------------

// The least a step can do on workload A: every sphere's centre copied from contiguous arrays,
// a counting sort of them into a bounded grid of 4-unit cells, then each head trigger tests
// the spheres of the cells its box reaches. No objects, transforms, layers, events or diff: a
// floor for PhysicsStep_WorkloadA_Vexlo, run on the same spheres and reporting the same pairs.
struct PlainGridScene
{
    static constexpr float Cell = 4.0f;
    struct Sphere
    {
        float x, z, r;
        int32_t snake; // the head's snake for head triggers, -1 otherwise
    };
    Workload load;
    std::vector<Sphere> spheres;    // bodies and orbs first, then 3 head triggers per snake
    std::vector<float> headOffsets; // the probes' local z
    size_t firstHead = 0;
    int cellsPerSide = 0;
    float origin = 0;
    std::vector<uint32_t> cellStart, sorted;
    size_t pairs = 0;

    explicit PlainGridScene(int snakes, int parts) : load(snakes, parts, false)
    {
        for (int s = 0; s < snakes; ++s)
            for (int k = 1; k <= parts; ++k)
                spheres.push_back({0, 0, load.snakes[size_t(s)].thickness, -1});
        for (size_t i = 0; i < load.orbs.size(); ++i)
            spheres.push_back({load.orbs[i].x, load.orbs[i].z, load.orbRadius[i], -1});
        firstHead = spheres.size();
        for (int s = 0; s < snakes; ++s) {
            const float th = load.snakes[size_t(s)].thickness;
            spheres.push_back({0, 0, th * 1.5f, s});
            spheres.push_back({0, 0, th * 0.5f, s});
            spheres.push_back({0, 0, th * 0.5f, s});
            headOffsets.push_back(th * 0.8f);
            headOffsets.push_back(-th * 0.8f);
        }
        origin = -load.arena - Cell;
        cellsPerSide = int(std::ceil(2.0f * (load.arena + Cell) / Cell)) + 1;
        cellStart.resize(size_t(cellsPerSide) * size_t(cellsPerSide) + 1);
        sorted.resize(spheres.size());
        Move();
        Step();
    }
    int CellOf(float v) const { return std::clamp(int((v - origin) / Cell), 0, cellsPerSide - 1); }
    void Move()
    {
        const int snakes = int(load.snakes.size());
        size_t i = 0;
        for (int s = 0; s < snakes; ++s)
            for (int k = 1; k <= load.parts; ++k, ++i) {
                const Vector3 p = load.At(s, k);
                spheres[i].x = p.x;
                spheres[i].z = p.z;
            }
        for (int s = 0; s < snakes; ++s) {
            const Vector3 p = load.At(s, 0);
            const Quaternion q = load.HeadRotation(s);
            Sphere* h = &spheres[firstHead + size_t(s) * 3];
            h[0].x = p.x, h[0].z = p.z;
            for (int t = 0; t < 2; ++t) {
                const Vector3 c = p + q * Vector3(0, 0, headOffsets[size_t(s) * 2 + size_t(t)]);
                h[1 + t].x = c.x, h[1 + t].z = c.z;
            }
        }
    }
    // The timed part: counting sort by cell, then the head triggers' searches.
    void Step()
    {
        std::fill(cellStart.begin(), cellStart.end(), 0u);
        const size_t n = spheres.size();
        for (size_t i = 0; i < n; ++i)
            ++cellStart[size_t(CellOf(spheres[i].z) * cellsPerSide + CellOf(spheres[i].x)) + 1];
        for (size_t c = 1; c < cellStart.size(); ++c)
            cellStart[c] += cellStart[c - 1];
        std::vector<uint32_t>& fill = scratch;
        fill.assign(cellStart.begin(), cellStart.end() - 1);
        for (size_t i = 0; i < n; ++i)
            sorted[fill[size_t(CellOf(spheres[i].z) * cellsPerSide + CellOf(spheres[i].x))]++] = uint32_t(i);
        pairs = 0;
        const float reach = 1.5f; // the largest radius of a sphere binned by its centre
        for (size_t i = firstHead; i < n; ++i) {
            const Sphere a = spheres[i];
            const int x0 = CellOf(a.x - a.r - reach), x1 = CellOf(a.x + a.r + reach);
            const int z0 = CellOf(a.z - a.r - reach), z1 = CellOf(a.z + a.r + reach);
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) {
                    const size_t c = size_t(z * cellsPerSide + x);
                    for (uint32_t k = cellStart[c]; k < cellStart[c + 1]; ++k) {
                        const uint32_t j = sorted[k];
                        const Sphere& b = spheres[j];
                        // Triggers of one head never pair; two heads' triggers pair once.
                        if (b.snake >= 0 && (b.snake == a.snake || j < i)) continue;
                        const float dx = a.x - b.x, dz = a.z - b.z, rr = a.r + b.r;
                        if (dx * dx + dz * dz <= rr * rr) ++pairs;
                    }
                }
        }
    }
    std::vector<uint32_t> scratch;
};

void PhysicsStep_WorkloadA_PlainGrid(benchmark::State& state)
{
    PlainGridScene scene(100, 200);
    {
        // Same spheres, same pairs: checked against the engine once, untimed.
        VexloScene vexlo(100, 200);
        for (int step = 0; step < 3; ++step) {
            scene.load.time += Dt;
            scene.Move();
            scene.Step();
            vexlo.Move();
            vx::Physics::Simulate(Dt);
            if (vx::Physics::world().stats().touchingPairs != scene.pairs) {
                state.SkipWithError("the plain grid and the engine report different pairs");
                return;
            }
        }
    }
    size_t pairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.load.time += Dt;
        scene.Move();
        state.ResumeTiming();
        scene.Step();
        pairs += scene.pairs;
    }
    state.counters["colliders"] = double(scene.spheres.size());
    state.counters["pairs"] = benchmark::Counter(double(pairs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PhysicsStep_WorkloadA_PlainGrid)->Unit(benchmark::kMicrosecond);

// --- Bullet ----------------------------------------------------------------------------------------

// Collision groups so that body parts and orbs pair only with head triggers, walls likewise.
enum BulletGroup : int { GroupBody = 1, GroupOrb = 2, GroupHead = 4, GroupWall = 8 };

btVector3 Bt(Vector3 v)
{
    return {v.x, v.y, v.z};
}
btQuaternion Bt(Quaternion q)
{
    return {q.x, q.y, q.z, q.w};
}

struct BulletScene
{
    Workload load;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> bodies;
    std::vector<btCollisionObject*> headTriggers; // 3 per snake: eating, front, back
    std::vector<float> headOffsets;
    std::vector<uint64_t> touching, previous;
    size_t changes = 0;

    btCollisionObject* Add(btCollisionShape* shape, const btTransform& pose, int group, int mask, bool fixed,
                           bool trigger)
    {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(pose);
        o->setUserIndex(int(objects.size()));
        if (trigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (fixed) {
            o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            o->setActivationState(ISLAND_SLEEPING); // never re-fitted by updateAabbs
        }
        world.addCollisionObject(o.get(), group, mask);
        objects.push_back(std::move(o));
        return objects.back().get();
    }
    btCollisionShape* Shape(std::unique_ptr<btCollisionShape> s)
    {
        shapes.push_back(std::move(s));
        return shapes.back().get();
    }

    BulletScene(int snakes, int parts) : load(snakes, parts, false)
    {
        world.setForceUpdateAllAabbs(false);
        const int headMask = GroupBody | GroupOrb | GroupHead | GroupWall;
        for (int s = 0; s < snakes; ++s) {
            const float th = load.snakes[size_t(s)].thickness;
            const btTransform headPose(Bt(load.HeadRotation(s)), Bt(load.At(s, 0)));
            headTriggers.push_back(Add(Shape(std::make_unique<btSphereShape>(th * 1.5f)), headPose, GroupHead,
                                       headMask, false, true));
            btCollisionShape* small = Shape(std::make_unique<btSphereShape>(th * 0.5f));
            for (float z : {th * 0.8f, -th * 0.8f}) {
                headTriggers.push_back(Add(small, headPose, GroupHead, headMask, false, true));
                headOffsets.push_back(z);
            }
            btCollisionShape* part = Shape(std::make_unique<btSphereShape>(th));
            for (int k = 1; k <= parts; ++k)
                bodies.push_back(Add(part, btTransform(btQuaternion::getIdentity(), Bt(load.At(s, k))),
                                     GroupBody, GroupHead, false, false));
        }
        for (size_t i = 0; i < load.orbs.size(); ++i)
            Add(Shape(std::make_unique<btSphereShape>(load.orbRadius[i])),
                btTransform(btQuaternion::getIdentity(), Bt(load.orbs[i])), GroupOrb, GroupHead, true, true);
        btCollisionShape* wall =
            Shape(std::make_unique<btBoxShape>(btVector3(load.WallHalfLength(), 2.0f, 1.0f)));
        for (int i = 0; i < WallCount; ++i) {
            Quaternion r;
            const Vector3 p = load.WallPosition(i, r);
            Add(wall, btTransform(Bt(r), Bt(p)), GroupWall, GroupHead, true, false);
        }
        Step();
    }
    ~BulletScene()
    {
        for (auto& o : objects)
            world.removeCollisionObject(o.get());
    }
    void Move()
    {
        load.time += Dt;
        const int snakes = int(load.snakes.size());
        for (int s = 0; s < snakes; ++s) {
            const Quaternion q = load.HeadRotation(s);
            const Vector3 p = load.At(s, 0);
            headTriggers[size_t(s) * 3]->setWorldTransform(btTransform(Bt(q), Bt(p)));
            for (int t = 0; t < 2; ++t)
                headTriggers[size_t(s) * 3 + 1 + size_t(t)]->setWorldTransform(
                    btTransform(Bt(q), Bt(p + q * Vector3(0, 0, headOffsets[size_t(s) * 2 + size_t(t)]))));
            btCollisionObject* const* part = &bodies[size_t(s) * size_t(load.parts)];
            for (int k = 1; k <= load.parts; ++k)
                part[k - 1]->getWorldTransform().setOrigin(Bt(load.At(s, k)));
        }
    }
    // The timed part: re-fit moved boxes, find pairs, run the narrow phase, diff the touching set.
    void Step()
    {
        world.performDiscreteCollisionDetection();
        touching.clear();
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
            bool touch = false;
            for (int k = 0; k < manifold.getNumContacts() && !touch; ++k)
                touch = manifold.getContactPoint(k).getDistance() < 0;
            if (!touch) continue;
            const uint64_t a = uint32_t(manifold.getBody0()->getUserIndex());
            const uint64_t b = uint32_t(manifold.getBody1()->getUserIndex());
            touching.push_back(a < b ? (a << 32 | b) : (b << 32 | a));
        }
        std::sort(touching.begin(), touching.end());
        size_t i = 0, j = 0;
        while (i < previous.size() || j < touching.size()) {
            if (j == touching.size() || (i < previous.size() && previous[i] < touching[j])) {
                ++changes, ++i;
            } else if (i == previous.size() || touching[j] < previous[i]) {
                ++changes, ++j;
            } else {
                ++i, ++j;
            }
        }
        previous.swap(touching);
    }
};

void PhysicsStep_WorkloadA_Bullet(benchmark::State& state)
{
    BulletScene scene(100, 200);
    size_t pairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Move();
        state.ResumeTiming();
        scene.Step();
        pairs += scene.previous.size();
    }
    state.counters["colliders"] = double(scene.objects.size());
    state.counters["pairs"] = benchmark::Counter(double(pairs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PhysicsStep_WorkloadA_Bullet)->Unit(benchmark::kMicrosecond);

} // namespace
