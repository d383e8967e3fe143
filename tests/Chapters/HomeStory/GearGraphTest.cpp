/*
 * Checks how a gear graph spreads the root's turn over connected gears. A test adds nodes, joins
 * them by meshing or chain edges, and reads direction, rotation multiplier, loop state and target
 * state after the edits, so the results must follow each change without a separate recompute call.
 * Direction is 1 or -1 and the multiplier is a size ratio relative to the root; a jammed or
 * unreached gear has multiplier 0.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/Gears/GearGraph.h"
#include "Engine/Platform/Log.h"
#include "Engine/Testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Game::Chapters::Chapter7::Stories::HomeStory::GearsScene::Gears::GearGraph;
using Game::Chapters::Chapter7::Stories::HomeStory::GearsScene::Gears::GearNode;

// A gear reduced to the values the graph asks for, so that sizes and targets can be chosen freely
// without a scene.
struct Node : GearNode {
    Node(std::string name, float radius, bool target = false) : name(std::move(name)), radius(radius), target(target) {}
    bool IsTarget() const override { return target; }
    float ConnectionRadius() const override { return radius; }
    std::string NodeName() const override { return name; }
    std::string name;
    float radius;
    bool target;
};

struct Walk {
    const GearGraph& graph;
    // Entries are keyed by the node's address, and at() throws for a gear the root does not reach;
    // check Reached first where that can happen.
    float Direction(const Node& node) const { return graph.Direction().at(&node); }
    bool Reached(const Node& node) const { return graph.RotationMultiplier().count(&node) != 0; }
};

// The walk keeps a reference to the graph, so it sees every later edit.
class GearGraphTest : public ::testing::Test {
protected:
    GearGraph graph;
    Node root{"root", 2};
    void AddAll(std::initializer_list<const Node*> nodes) {
        graph.AddNode(root);
        // The root is added as a node before it is named as root, and the other gears follow
        // without edges.
        graph.SetRoot(root);
        for (const auto* node : nodes) graph.AddNode(*node);
    }
    Walk walk{graph};
};

TEST_F(GearGraphTest, TheRootAloneIsFinishedWithoutTargets) {
    AddAll({});
    // Disconnecting the root must not cost it its own entry: it still turns at 1.
    graph.DisconnectNode(root);
    EXPECT_EQ(walk.Direction(root), 1);
    EXPECT_EQ(graph.GetRotationMultiplier(root), 1);
    EXPECT_FALSE(graph.IsCycle());
    // With no targets at all, "all attached" holds and "some attached" does not.
    EXPECT_TRUE(graph.HasAllTargetsAttached());
    EXPECT_FALSE(graph.HasSomeTargetsAttached());
}

TEST_F(GearGraphTest, MeshingFlipsTheTurnAndScalesBySizeWhileChainsPassItOn) {
    const Node small{"small", 1};
    const Node big{"big", 2, true};
    const Node chained{"chained", 0.5f};
    const Node apart{"apart", 1, true};
    AddAll({&small, &big, &chained, &apart});
    graph.ConnectNode(small, {&root}, GearGraph::Meshing);
    graph.ConnectNode(big, {&small}, GearGraph::Meshing);
    graph.ConnectNode(chained, {&big}, GearGraph::Chained);

    struct Row {
        const Node* node;
        float direction;
        float ratio;
    };
    // Meshing multiplies by driver radius over driven radius: small gets 2 / 1 = 2, big gets 2 * 1
    // / 2 = 1. The chained gear keeps 1 although its radius is 0.5.
    for (const Row& row : {Row{&small, -1, 2}, Row{&big, 1, 1}, Row{&chained, 1, 1}}) {
        EXPECT_EQ(walk.Direction(*row.node), row.direction) << row.node->name;
        EXPECT_FLOAT_EQ(graph.GetRotationMultiplier(*row.node), row.ratio) << row.node->name;
    }
    EXPECT_EQ(graph.Parents().at(&chained), &big);
    EXPECT_TRUE(graph.HasSomeTargetsAttached());
    EXPECT_FALSE(graph.HasAllTargetsAttached()) << "the gear standing apart is a target too";

    graph.ConnectNode(apart, {&chained}, GearGraph::Meshing);
    EXPECT_TRUE(graph.HasAllTargetsAttached());
    // The chained gear passes on 1, and meshing makes it 1 * 0.5 / 1 = 0.5.
    EXPECT_FLOAT_EQ(graph.GetRotationMultiplier(apart), 0.5f);

    // Taking out the gear that joined the targets to the root leaves them without entries.
    graph.DisconnectNode(small);
    EXPECT_FALSE(walk.Reached(big));
    EXPECT_FALSE(walk.Reached(apart));
    EXPECT_EQ(graph.GetRotationMultiplier(big), 0);
    EXPECT_FALSE(graph.HasAllTargetsAttached());
    EXPECT_FALSE(graph.HasSomeTargetsAttached());
}

TEST_F(GearGraphTest, TheFirstEdgeBetweenTwoGearsStays) {
    const Node other{"other", 2};
    AddAll({&other});
    graph.ConnectNode(other, {&root}, GearGraph::Meshing);
    // The second call neither replaces the meshing edge, which would give direction 1, nor adds a
    // duplicate neighbour.
    graph.ConnectNode(other, {&root}, GearGraph::Chained);
    EXPECT_EQ(walk.Direction(other), -1);
    EXPECT_EQ(graph.NeighboursOf(other)->size(), 1u);
}

TEST_F(GearGraphTest, AnyClosedLoopJamsTheTrain) {
    const Node a{"a", 1};
    const Node b{"b", 1};
    AddAll({&a, &b});
    graph.ConnectNode(a, {&root}, GearGraph::Meshing);
    // Joining b to both a and the root closes a triangle, which stops every gear in it, the root
    // included.
    graph.ConnectNode(b, {&a, &root}, GearGraph::Meshing);
    EXPECT_TRUE(graph.IsCycle());
    // The list type is spelled out because the root is not const while the others are, so it could
    // not be deduced.
    for (const Node* node : std::initializer_list<const Node*>{&root, &a, &b}) EXPECT_EQ(graph.GetRotationMultiplier(*node), 0) << node->name;

    graph.DisconnectNode(b);
    EXPECT_FALSE(graph.IsCycle());
    EXPECT_FLOAT_EQ(graph.GetRotationMultiplier(a), 2);

    // A chain whose two ends are the same slot makes the gear its own neighbour.
    graph.ConnectNode(a, {&a}, GearGraph::Chained);
    EXPECT_TRUE(graph.IsCycle());
}

TEST_F(GearGraphTest, AGearWithoutRadiusIsWarnedAboutAndStaysStill) {
    Engine::Testing::TestWorld world;
    const Node flat{"flat", 0};
    const Node after{"after", 1};
    AddAll({&flat, &after});
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "Gear 'flat' has a connection radius of 0"));
    graph.ConnectNode(flat, {&root}, GearGraph::Meshing);
    graph.ConnectNode(after, {&flat}, GearGraph::Meshing);
    EXPECT_EQ(graph.GetRotationMultiplier(flat), 0);
    EXPECT_EQ(graph.GetRotationMultiplier(after), 0);
    // Direction is still worked out past the flat gear: two meshings flip 1 to -1 and back to 1.
    EXPECT_EQ(walk.Direction(after), 1);
}

}  // namespace
