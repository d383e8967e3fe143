/*
 * Checks how a transform combines its own placement with that of its parents. The first two tests
 * build a parent and child in a RecordingWorld and compare world and local values, where a child's
 * local point is scaled, then turned, then shifted by its parent. The others cover sibling order,
 * a refused cycle, rotation about an axis or a point, and the hooks that run when an object moves
 * under an inactive parent.
 */
#include "CoreTestSupport.h"

#include <gtest/gtest.h>

using namespace CoreTests;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Space;
using Engine::Vector3;

namespace {

TEST(Transforms, WorldValuesFollowTheLiveParentChain) {
    RecordingWorld world;
    GameObject& parent = world.CreateObject("Parent");
    GameObject& child = parent.CreateChild("Child");
    parent.GetTransform().SetPosition({1, 1, 0});
    parent.GetTransform().SetEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    child.GetTransform().SetLocalEulerAngles({0, 0, 300});

    // Local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and shifted to (1, 3, 0). The
    // angles add up to 390, which reads back as 30.
    EXPECT_EQ(child.GetTransform().Position(), Vector3(1, 3, 0));
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 30, 1e-3);
    EXPECT_EQ(child.GetTransform().LossyScale(), Vector3(2, 2, 1));
    EXPECT_EQ(child.GetTransform().InverseTransformPoint({1, 3, 0}), Vector3(0, 0, 0));
    EXPECT_EQ(parent.GetTransform().InverseTransformPoint({1, 3, 0}), Vector3(1, 0, 0));

    // Moving the parent moves the child at once.
    parent.GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(child.GetTransform().Position(), Vector3(0, 2, 0));
    // Writing the world position solves for the local one: (-4, 0, 0) turned back by 90 degrees is
    // (0, 4, 0), halved by the scale to (0, 2, 0).
    child.GetTransform().SetPosition({-4, 0, 0});
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(0, 2, 0));
}

TEST(Transforms, ReparentingKeepsEitherTheWorldOrTheLocalPlacement) {
    struct Case {
        bool worldPositionStays;
        Vector3 expectedWorld;
        Vector3 expectedLocal;
    };
    // Staying at world (5, 0, 0) means 5 below the target: turned back and halved, (-2.5, 0, 0).
    // Keeping local (5, 0, 0) gives (0, 10, 0) after scale and turn, plus the target's (5, 5, 0).
    for (const auto& c : std::vector<Case>{{true, {5, 0, 0}, {-2.5f, 0, 0}}, {false, {5, 15, 0}, {5, 0, 0}}}) {
        SCOPED_TRACE(c.worldPositionStays);
        RecordingWorld world;
        GameObject& target = world.CreateObject("Target");
        target.GetTransform().SetPosition({5, 5, 0});
        target.GetTransform().SetEulerAngles({0, 0, 90});
        target.GetTransform().SetLocalScale({2, 2, 2});
        GameObject& moved = world.CreateObject("Moved");
        moved.GetTransform().SetPosition({5, 0, 0});
        moved.GetTransform().SetParent(&target.GetTransform(), c.worldPositionStays);
        EXPECT_EQ(moved.GetTransform().Position(), c.expectedWorld);
        EXPECT_EQ(moved.GetTransform().LocalPosition(), c.expectedLocal);
        // Rotation and scale are kept as well, so the target's 90 degrees and scale of 2 do not
        // show.
        if (c.worldPositionStays) {
            EXPECT_NEAR(moved.GetTransform().EulerAngles().z, 0, 1e-3);
            EXPECT_EQ(moved.GetTransform().LossyScale(), Vector3(1, 1, 1));
        }
    }
}

TEST(Transforms, HierarchyOrderAndRotations) {
    RecordingWorld world;
    GameObject& parent = world.CreateObject("Parent");
    GameObject& a = parent.CreateChild("A");
    GameObject& b = parent.CreateChild("B");
    GameObject& c = parent.CreateChild("C");
    // The order becomes C, A, B, and once A goes last, C, B, A.
    c.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(&parent.GetTransform().GetChild(0).GetGameObject(), &c);
    EXPECT_EQ(&parent.GetTransform().GetChild(2).GetGameObject(), &b);
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2);
    EXPECT_EQ(parent.GetTransform().Find("A"), &a.GetTransform());
    EXPECT_EQ(parent.GetTransform().Find("Nope"), nullptr);

    // A cycle is refused.
    parent.GetTransform().SetParent(&a.GetTransform());
    EXPECT_EQ(parent.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Error, "own descendant"));

    a.GetTransform().Rotate(Vector3::Forward(), 30);
    a.GetTransform().Rotate(Vector3::Forward(), 30, Space::World);
    EXPECT_NEAR(a.GetTransform().EulerAngles().z, 60, 1e-3);
    b.GetTransform().SetPosition({1, 0, 0});
    // Turns the object itself as well as moving it round the point.
    b.GetTransform().RotateAround({0, 0, 0}, Vector3::Forward(), 90);
    EXPECT_EQ(b.GetTransform().Position(), Vector3(0, 1, 0));
    EXPECT_NEAR(b.GetTransform().EulerAngles().z, 90, 1e-3);
}

TEST(Transforms, MovingUnderAnInactiveParentDeactivates) {
    RecordingWorld world;
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    GameObject& moved = world.CreateObject("Moved");
    moved.AddComponent<Recorder>();
    moved.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_FALSE(moved.ActiveInHierarchy());
    // OnCreate does not run a second time: leaving the inactive parent only enables the component
    // again.
    moved.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(moved.ActiveInHierarchy());
    EXPECT_EQ(Events(), (std::vector<std::string>{"Moved.OnCreate", "Moved.OnEnable", "Moved.OnDisable", "Moved.OnEnable"}));
}

}  // namespace
