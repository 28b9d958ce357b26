// Transforms bound to a pose buffer: the transform contract as for any transform, the binding
// rules, and direct writes seen by every reader.
#include "engine/scene/pose_buffer.h"

#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using vx::Quaternion;
using vx::Transform;
using vx::Vector3;

// Compares each axis with an absolute tolerance, because the poses under test go through several
// float rotations and scalings.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

void ExpectNear(const Quaternion& a, const Quaternion& b, const std::string& what)
{
    // q and -q are the same rotation, so the sign of the dot product is dropped. For unit
    // quaternions the dot is the cosine of half the angle between them, so this limit allows about
    // 0.16 degrees.
    EXPECT_GT(std::fabs(Quaternion::Dot(a, b)), 1.0f - 1e-6f) << what;
}

class PoseBufferTest : public testing::Test
{
protected:
    /// A rotated, offset, scaled root with one leaf: a snake's root and a part.
    Transform& Leaf(const std::string& name, Transform** rootOut = nullptr)
    {
        // The root is moved, turned and scaled so that local and world poses differ. With an
        // identity root, a mix-up of the two would go unnoticed.
        vx::GameObject& root = world.CreateObject(name + "Root");
        root.transform().SetPosition({3, 1, -2});
        root.transform().SetRotation(Quaternion::Euler(0, 30, 0));
        root.transform().SetLocalScale({2, 2, 2});
        vx::GameObject& leaf = world.CreateObject(name, &root.transform());
        // A local offset: the root's scale makes it (2, 0, 8), and then the root's rotation and
        // position are applied.
        leaf.transform().SetLocalPosition({1, 0, 4});
        if (rootOut) *rootOut = &root.transform();
        return leaf.transform();
    }

    vx::Runtime runtime;
    // Refers into runtime and so must be declared after it.
    vx::World& world = runtime.world();
};

// The same operations on a plain leaf and a bound one give the same poses, and move the
// version of both.
TEST_F(PoseBufferTest, ABoundTransformKeepsTheTransformContract)
{
    Transform *plainRoot = nullptr, *boundRoot = nullptr;
    Transform& plain = Leaf("plain", &plainRoot);
    Transform& bound = Leaf("bound", &boundRoot);
    vx::PoseBuffer buffer;
    // Only the leaf is bound. Its root stays an ordinary transform, so the root operations below
    // check that a bound leaf still follows its parent.
    ASSERT_TRUE(buffer.Bind(bound));
    EXPECT_EQ(bound.poseBuffer(), &buffer);
    EXPECT_EQ(bound.poseIndex(), 0u);

    struct Op
    {
        const char* name;
        // Gets both transforms, so one table can hold operations on the leaf, on the root and on
        // both.
        std::function<void(Transform& leaf, Transform& root)> apply;
    };
    const Op ops[] = {
        {"SetPosition", [](Transform& t, Transform&) { t.SetPosition({5, 0, 7}); }},
        {"SetRotation", [](Transform& t, Transform&) { t.SetRotation(Quaternion::Euler(10, 80, 0)); }},
        {"SetLocalPosition", [](Transform& t, Transform&) { t.SetLocalPosition({-1, 2, 0.5f}); }},
        {"SetLocalRotation", [](Transform& t, Transform&) { t.SetLocalRotation(Quaternion::Euler(0, -45, 5)); }},
        {"SetLocalScale", [](Transform& t, Transform&) { t.SetLocalScale({1.5f, 1.5f, 1.5f}); }},
        {"Translate self", [](Transform& t, Transform&) { t.Translate({0, 0, 2}); }},
        {"Rotate self", [](Transform& t, Transform&) { t.Rotate({0, 25, 0}); }},
        {"LookAt", [](Transform& t, Transform&) { t.LookAt(Vector3(-4, 0, 9)); }},
        {"root moves", [](Transform&, Transform& r) { r.SetPosition({-6, 0, 1}); }},
        {"root turns", [](Transform&, Transform& r) { r.Rotate({0, 70, 0}); }},
        {"root scales", [](Transform&, Transform& r) { r.SetLocalScale({0.5f, 0.5f, 0.5f}); }},
        {"world pose set, then root moves",
         [](Transform& t, Transform& r) {
             // The world pose is set first and must then follow the parent: a position of (2, 0,
             // 2) and a root shift of (1, 0, 1) give (3, 0, 3).
             t.SetPositionAndRotation({2, 0, 2}, Quaternion::Euler(0, 15, 0));
             r.Translate({1, 0, 1}, vx::Space::World);
         }},
    };
    // Nothing is reset between operations: each one starts from the pose the last one left, on
    // both pairs alike. A failure can therefore carry over into later rows, and the first one
    // reported is the one to look at.
    for (const Op& op : ops) {
        // Taken before each operation, because a leaf's version must also move when only its root
        // has changed.
        const uint32_t plainVersion = plain.version(), boundVersion = bound.version();
        op.apply(plain, *plainRoot);
        op.apply(bound, *boundRoot);
        ExpectNear(bound.position(), plain.position(), op.name);
        ExpectNear(bound.rotation(), plain.rotation(), op.name);
        ExpectNear(bound.lossyScale(), plain.lossyScale(), op.name);
        ExpectNear(bound.localPosition(), plain.localPosition(), op.name);
        ExpectNear(bound.localRotation(), plain.localRotation(), op.name);
        ExpectNear(bound.localScale(), plain.localScale(), op.name);
        ExpectNear(bound.TransformPoint({1, 2, 3}), plain.TransformPoint({1, 2, 3}), op.name);
        ExpectNear(bound.InverseTransformPoint({1, 2, 3}), plain.InverseTransformPoint({1, 2, 3}), op.name);
        EXPECT_NE(plain.version(), plainVersion) << op.name;
        EXPECT_NE(bound.version(), boundVersion) << op.name;
        // The buffer holds what the transform reports.
        EXPECT_EQ(buffer.positions()[0], bound.position()) << op.name;
        EXPECT_EQ(buffer.version(0), bound.version()) << op.name;
    }
}

// What the owning system writes into the arrays is what every reader of the transform sees.
TEST_F(PoseBufferTest, DirectWritesAreSeenThroughTheTransform)
{
    Transform* root = nullptr;
    Transform& leaf = Leaf("leaf", &root);
    vx::PoseBuffer buffer;
    ASSERT_TRUE(buffer.Bind(leaf));
    const uint32_t version = leaf.version(), changes = buffer.changes();
    const Quaternion turn = Quaternion::Euler(0, 40, 0);
    buffer.SetPose(0, {9, 0, 9}, turn);
    // Called once the writes are done. The version and change counters are compared only after it.
    buffer.Touched();
    // Exact comparison: a world pose written to the buffer is read back as it stands. The local
    // pose below is calculated from it and so is compared with a tolerance.
    EXPECT_EQ(leaf.position(), Vector3(9, 0, 9));
    EXPECT_EQ(leaf.rotation(), turn);
    EXPECT_NE(leaf.version(), version);
    EXPECT_NE(buffer.changes(), changes);
    // Takes the local pose back through the root, which must lead to the world pose that was
    // written.
    ExpectNear(root->TransformPoint(leaf.localPosition()), Vector3(9, 0, 9), "local pose derived");
    ExpectNear(root->rotation() * leaf.localRotation(), turn, "local rotation derived");
    ExpectNear(leaf.localToWorldMatrix().MultiplyPoint3x4(Vector3::zero()), Vector3(9, 0, 9), "matrix");
    ExpectNear(leaf.forward(), turn * Vector3::forward(), "axes");
}

TEST_F(PoseBufferTest, BindingRulesKeepEachPoseInOnePlace)
{
    vx::PoseBuffer buffer, other;
    Transform& a = Leaf("a");
    Transform& b = Leaf("b");
    Transform& c = Leaf("c");
    Transform& parentOfOne = Leaf("parent");
    world.CreateObject("child", &parentOfOne);
    EXPECT_FALSE(buffer.Bind(parentOfOne)) << "a transform with children stays unbound";
    ASSERT_TRUE(buffer.Bind(a));
    ASSERT_TRUE(buffer.Bind(b));
    ASSERT_TRUE(buffer.Bind(c));
    EXPECT_FALSE(buffer.Bind(a)) << "bound already";
    EXPECT_FALSE(other.Bind(a)) << "bound elsewhere";

    // Giving a bound transform a child unbinds it; the order of the rest is kept.
    const Vector3 bPosition = b.position();
    // The buffer holds a, b and c. When b leaves, c moves from index 2 to 1 and stays behind a, so
    // owners and indices must be updated together.
    world.CreateObject("b's child", &b);
    EXPECT_EQ(b.poseBuffer(), nullptr);
    EXPECT_EQ(b.position(), bPosition);
    ASSERT_EQ(buffer.size(), 2u);
    EXPECT_EQ(buffer.owner(0), &a);
    EXPECT_EQ(buffer.owner(1), &c);
    EXPECT_EQ(c.poseIndex(), 1u);

    // Reparenting unbinds, with the world pose kept (or the local one, when asked).
    const Vector3 aPosition = a.position();
    a.SetParent(nullptr, true);
    EXPECT_EQ(a.poseBuffer(), nullptr);
    EXPECT_EQ(a.position(), aPosition);
    const Vector3 cLocal = c.localPosition();
    // With false the local pose is what must survive. The world pose may change, since the new
    // parent differs.
    c.SetParent(&parentOfOne, false);
    EXPECT_EQ(c.poseBuffer(), nullptr);
    EXPECT_EQ(c.localPosition(), cLocal);
    EXPECT_TRUE(buffer.empty());

    // Destroying an object removes its element; destroying the buffer unbinds the rest.
    Transform& d = Leaf("d");
    Transform& e = Leaf("e");
    ASSERT_TRUE(buffer.Bind(d));
    ASSERT_TRUE(buffer.Bind(e));
    // Unbinds d at once, without waiting for the end of a frame, and e moves from index 1 to 0.
    world.DestroyImmediate(d.gameObject());
    ASSERT_EQ(buffer.size(), 1u);
    EXPECT_EQ(buffer.owner(0), &e);
    EXPECT_EQ(e.poseIndex(), 0u);
    auto scoped = std::make_unique<vx::PoseBuffer>();
    // Reparenting takes e out of the first buffer. While it was still bound there, the Bind below
    // would be refused.
    e.SetParent(nullptr);
    ASSERT_TRUE(scoped->Bind(e));
    scoped->SetPose(0, {1, 2, 3}, Quaternion::identity());
    // The pose was last written through the buffer, so it has to be handed back to the transform
    // before the arrays go away.
    scoped.reset();
    EXPECT_EQ(e.poseBuffer(), nullptr);
    EXPECT_EQ(e.position(), Vector3(1, 2, 3)) << "the last pose stays with the transform";
    // Writes must work again without a buffer, now on the transform's own pose.
    e.SetPosition({4, 0, 0});
    EXPECT_EQ(e.position(), Vector3(4, 0, 0));
}

// Five leaves are bound in order, so at first index i belongs to part i. Each reordering must
// update the owner list and the index held by each transform together.
TEST_F(PoseBufferTest, TruncateAndMoveKeepOwnersAndIndicesInStep)
{
    vx::PoseBuffer buffer;
    std::vector<Transform*> parts;
    for (int i = 0; i < 5; ++i) {
        parts.push_back(&Leaf("p" + std::to_string(i)));
        ASSERT_TRUE(buffer.Bind(*parts.back()));
    }
    const uint32_t layout = buffer.layout();
    // An insertion and not a swap: the parts between the two places shift by one, which gives the
    // order 4, 0, 1, 2, 3.
    buffer.Move(4, 0); // the tail to the front
    const std::vector<Transform*> moved = {parts[4], parts[0], parts[1], parts[2], parts[3]};
    for (size_t i = 0; i < moved.size(); ++i) {
        EXPECT_EQ(buffer.owner(i), moved[i]) << i;
        EXPECT_EQ(moved[i]->poseIndex(), i) << i;
        EXPECT_EQ(buffer.positions()[i], moved[i]->position()) << i;
    }
    // The layout number must change on a reorder, so that a reader who keeps indices can tell that
    // they are out of date.
    EXPECT_NE(buffer.layout(), layout);
    buffer.Move(0, 4); // and back
    for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(buffer.owner(i), parts[i]) << i;
    // Keeps the first two elements. The transforms behind them are unbound, not destroyed, so
    // their pointers can still be asked.
    buffer.Truncate(2);
    ASSERT_EQ(buffer.size(), 2u);
    for (size_t i = 2; i < parts.size(); ++i) EXPECT_EQ(parts[i]->poseBuffer(), nullptr) << i;
    EXPECT_EQ(parts[1]->poseBuffer(), &buffer);
}

} // namespace
