#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathCircleBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathPuzzleControllerBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathPuzzleGraph.h"
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathRotateButtonBehaviour.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"

#include <utility>

namespace {

using Game::PathCircleBehaviour;
using Game::PathPuzzleControllerBehaviour;
using Game::PathPuzzleGraph;

constexpr const char* Board = "PathBoard/PathBoardPuzzle/";
constexpr const char* Checkpoint = "SOLVED_PATH_BOARD";

// A small graph of objects made in code: A(0,0), B(2,0), C(2,2), D(4,0).
class PathGraphTest : public TempleRoomTest {
protected:
    Engine::GameObject& Node(const std::string& name, float x, float y) {
        auto& object = world.CreateObject(name);
        object.GetTransform().SetPosition({x, y, 0});
        return object;
    }
    Engine::GameObject& a = Node("A", 0, 0);
    Engine::GameObject& b = Node("B", 2, 0);
    Engine::GameObject& c = Node("C", 2, 2);
    Engine::GameObject& d = Node("D", 4, 0);
};

TEST_F(PathGraphTest, EdgesAreOrderedPairsOfNodesAddedOnce) {
    PathPuzzleGraph graph;
    for (auto* object : {&a, &b, &c, &a}) graph.AddNode(object);
    EXPECT_EQ(graph.Nodes().size(), 3u);
    EXPECT_EQ(graph.AdjacencyList().size(), 3u);

    graph.AddEdge(&a, &b, false);
    graph.AddEdge(&a, &b, true);   // equal whatever its rotational flag
    graph.AddEdge(&b, &a, false);  // the other way round is another edge
    graph.AddEdge(&b, &c, true);
    graph.AddEdge(&c, &d, false);  // D is no node: skipped with a warning
    ASSERT_EQ(graph.Edges().size(), 3u);
    EXPECT_FALSE(graph.Edges()[0].IsRotational());
    EXPECT_EQ(graph.EdgesOf(*graph.GetNode(&b)).size(), 3u);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "names an object that is not a node"));

    graph.RemoveEdge(&c, &b);  // only (B, C) removes (B, C)
    EXPECT_EQ(graph.Edges().size(), 3u);
    graph.RemoveEdge(&b, &c);
    EXPECT_EQ(graph.Edges().size(), 2u);
    EXPECT_EQ(graph.EdgesOf(*graph.GetNode(&c)).size(), 0u);
}

TEST_F(PathGraphTest, EdgeGeometryProjectsAndClamps) {
    PathPuzzleGraph graph;
    graph.AddNode(&a);
    graph.AddNode(&d);
    graph.AddEdge(&a, &d, false);
    const auto& edge = graph.Edges().front();
    struct Case {
        Engine::Vector3 position;
        float t;
    };
    for (const Case& row : {Case{{1, 3, 0}, 0.25f}, Case{{-2, 1, 0}, 0.0f}, Case{{9, -1, 0}, 1.0f}, Case{{2, 0, 0}, 0.5f}}) {
        EXPECT_FLOAT_EQ(edge.GetT(row.position), row.t) << row.position.x;
    }
    EXPECT_FLOAT_EQ(edge.GetProjected(Engine::Vector3{1, 3, 0}).y, 0.0f);
    EXPECT_FLOAT_EQ(edge.GetProjected(2.0f).x, 4.0f);
    EXPECT_FLOAT_EQ(edge.AbsoluteDistanceToT(1), 0.25f);
    EXPECT_FLOAT_EQ(edge.AbsoluteDistanceToT(10), 1.0f);
    d.GetTransform().SetPosition({0, 0, 0});  // a node moved onto the other: no division by zero
    EXPECT_FLOAT_EQ(edge.GetT(Engine::Vector3{1, 1, 0}), 0.0f);
}

// The directions of a circle on edge (A, B) of a star at B: A-B, B-C, B-D.
TEST_F(PathGraphTest, DirectionsAtNodesAndAlongEdges) {
    auto graph = std::make_shared<PathPuzzleGraph>();
    for (auto* object : {&a, &b, &c, &d}) graph->AddNode(object);
    graph->AddEdge(&a, &b, false);
    graph->AddEdge(&b, &c, false);
    graph->AddEdge(&d, &b, false);
    auto& circle = world.CreateObject("Circle").AddComponent<PathCircleBehaviour>();
    circle.eps = 0.1f;
    circle.Initialize(graph, graph->Edges().front());

    using Way = std::pair<std::string, std::string>;
    auto ways = [&] {
        circle.UpdatePotentialDirections();
        std::vector<Way> result;
        for (const auto& direction : circle.PotentialDirections()) {
            result.emplace_back(direction.StartNode.Object()->Name(), direction.EndNode.Object()->Name());
        }
        return result;
    };
    struct Case {
        float t;
        std::vector<Way> expected;
    };
    for (const Case& row : {Case{0.0f, {{"A", "B"}}}, Case{0.5f, {{"A", "B"}, {"B", "A"}}},
                            Case{1.0f, {{"B", "A"}, {"B", "C"}, {"B", "D"}}}}) {
        circle.SetCurrentT(row.t);
        EXPECT_EQ(ways(), row.expected) << row.t;
    }
    circle.SetCurrentT(0.5f);
    graph->RemoveEdge(&a, &b);  // an edge a turn took away: no way along it
    EXPECT_TRUE(ways().empty());
}

TEST_F(PathGraphTest, ABoardWithoutEdgesOrOrientationsStaysStill) {
    Enter("Gate");  // a fresh run: the nodes are made again in it
    auto& first = Node("First", 0, 0);
    auto& second = Node("Second", 2, 0);
    auto& circle = world.CreateObject("LoneCircle").AddComponent<PathCircleBehaviour>();
    auto& controller = world.CreateObject("EmptyBoard").AddComponent<PathPuzzleControllerBehaviour>();
    controller.circle = circle;
    controller.nodes = {{first}, {second}};
    Step();
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "has no edges"));
    EXPECT_FALSE(circle.IsInteractable);

    auto& noTurns = world.CreateObject("NoTurnsBoard").AddComponent<PathPuzzleControllerBehaviour>();
    noTurns.circle = circle;
    noTurns.nodes = {{first}, {second}};
    noTurns.edges = {{first, second, false}};
    Step();
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "has no orientations"));
    EXPECT_FALSE(circle.IsInteractable);
}

class PathBoardTest : public TempleRoomTest {
protected:
    void SetUp() override { Enter("PathBoard"); }

    PathPuzzleControllerBehaviour& BoardController() { return Get<PathPuzzleControllerBehaviour>(std::string(Board) + "Controller"); }
    PathCircleBehaviour& Circle() { return Get<PathCircleBehaviour>(std::string(Board) + "CircleParent/Circle"); }
    Engine::Vector3 NodeAt(const std::string& name) {
        auto* object = world.FindAny(std::string(Board) + "Nodes/" + name);
        if (!object) object = world.FindAny(std::string(Board) + "Disc/" + name);
        return object->GetTransform().Position();
    }
    bool HasEdge(const std::string& from, const std::string& to) {
        const auto* graph = BoardController().Graph();
        for (const auto& edge : graph->Edges()) {
            if (edge.Node1().Object()->Name() == from && edge.Node2().Object()->Name() == to) return true;
        }
        return false;
    }
    void Turn(const std::string& button) {
        Tap(std::string(Board) + button);
        ASSERT_TRUE(StepUntil([&] { return BoardController().State() == Game::PathPuzzleState::ROTATING; }));
        ASSERT_TRUE(StepUntil([&] { return BoardController().State() == Game::PathPuzzleState::IDLE; }));
    }
    // Holds the circle and points at `target` for the given frames.
    void Drag(const Engine::Vector3& target, int frames = 90) {
        pointer.MoveToWorld(target);
        pointer.Hold(frames);
    }
    static float Distance(const Engine::Vector3& p, const Engine::Vector3& q) { return Engine::Vector3::Distance(p, q); }
};

TEST_F(PathBoardTest, ButtonsTurnTheBoardThroughItsOrientationsAndEdgeSets) {
    struct Case {
        const char* button;
        int index;
        std::pair<const char*, const char*> joined;
    };
    EXPECT_TRUE(HasEdge("North", "DiscTop"));
    for (const Case& row : {Case{"LeftButton", 3, {"West", "DiscBottom"}}, Case{"LeftButton", 2, {"North", "DiscBottom"}},
                            Case{"RightButton", 3, {"DiscTop", "East"}}, Case{"RightButton", 0, {"DiscBottom", "South"}},
                            Case{"RightButton", 1, {"West", "DiscTop"}}}) {
        Turn(row.button);
        EXPECT_EQ(BoardController().RotationIndex(), row.index) << row.button;
        EXPECT_TRUE(HasEdge(row.joined.first, row.joined.second)) << row.index;
        EXPECT_EQ(BoardController().Graph()->Edges().size(), 6u) << "four fixed edges and two of the orientation";
    }
    // Turned a quarter to the left of the authored pose and back: the disc's top sits left.
    EXPECT_NEAR(NodeAt("DiscTop").x, -1.0f, 1e-3f);
}

TEST_F(PathBoardTest, CircleFollowsThePointerAlongTheTracksToTheFinish) {
    const Engine::Vector3 start = NodeAt("Start");
    EXPECT_LT(Distance(Circle().GetTransform().Position(), start), 1e-3f);

    // Closer than minRadius, or away from every track: it stays.
    pointer.PressAtWorld(start);
    Drag(start + Engine::Vector3{0.01f, 0.02f, 0}, 20);
    Drag(start + Engine::Vector3{3, -0.2f, 0}, 20);
    EXPECT_LT(Distance(Circle().GetTransform().Position(), start), 1e-3f);

    // Up to the bend, then right to the west node, where the way stops while the disc stands upright.
    // (It stands at a node once within eps of it, where no way leads on towards the pointer.)
    Drag(NodeAt("Bend") + Engine::Vector3{0, 3, 0});
    EXPECT_LE(Distance(Circle().GetTransform().Position(), NodeAt("Bend")), Circle().eps);
    Drag(Engine::Vector3{8, 0, 0});
    EXPECT_LE(Distance(Circle().GetTransform().Position(), NodeAt("West")), Circle().eps);
    pointer.ReleaseAtWorld(Engine::Vector3{8, 0, 0});
    world.Step();

    Turn("LeftButton");
    const Engine::Vector3 west = NodeAt("West");
    pointer.PressAtWorld(west);
    Drag(Engine::Vector3{8, 0, 0}, 120);
    EXPECT_LE(Distance(Circle().GetTransform().Position(), NodeAt("East")), Circle().eps);
    const Engine::Vector3 finish = NodeAt("Finish");
    Drag(finish + Engine::Vector3{0, 3, 0}, 30);
    pointer.ReleaseAtWorld(finish);
    // A short solved moment: the board says so and holds the input, then the close-up closes.
    EXPECT_NE(ShippedRoomTest::Find(std::string(Board) + "FinishMark/SolvedLabel"), nullptr);
    EXPECT_FALSE(HasReached(Checkpoint));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    EXPECT_FALSE(Circle().IsInteractable);
    ASSERT_TRUE(StepUntil([] { return HasReached(Checkpoint); }, 3));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_EQ(CurrentRoomScene(), "Gate");
    EXPECT_TRUE(StepUntil([] { return Engine::World::Current().ActiveSceneName() == "TempleGate"; }));
}

// The circle keeps under the finger along a track and lands on a node the finger rests on, so a
// corner is turned by pointing at the corner and then along the next track, with no overshoot.
TEST_F(PathBoardTest, TheCircleKeepsUnderTheFingerAndTurnsACornerOnTheNode) {
    const Engine::Vector3 start = NodeAt("Start");
    const Engine::Vector3 bend = NodeAt("Bend");
    EXPECT_EQ(ShippedRoomTest::Find(std::string(Board) + "FinishMark/SolvedLabel"), nullptr);
    pointer.PressAtWorld(start);
    const Engine::Vector3 halfWay = (start + bend) * 0.5f;
    Drag(halfWay, 20);
    EXPECT_LT(Distance(Circle().GetTransform().Position(), halfWay), 0.01f) << "under the finger, not short of it";
    Drag(bend, 20);
    EXPECT_LT(Distance(Circle().GetTransform().Position(), bend), 0.01f) << "on the node, not short of it";
    Drag(NodeAt("West"), 30);
    EXPECT_LT(Distance(Circle().GetTransform().Position(), NodeAt("West")), 0.01f);
    pointer.ReleaseAtWorld(NodeAt("West"));
}

TEST_F(PathBoardTest, ACircleOnTheDiscTurnsWithIt) {
    // Onto the disc's track from the west, after the left turn joined them, half-way up it.
    Turn("LeftButton");
    pointer.PressAtWorld(Circle().GetTransform().Position());
    Drag(NodeAt("Bend") + Engine::Vector3{0, 3, 0});
    Drag(Engine::Vector3{8, 0, 0}, 14);
    pointer.ReleaseAtWorld(Engine::Vector3{8, 0, 0});
    world.Step();
    ASSERT_EQ(Circle().CurrentEdge()->Node1().Object()->Name(), "DiscTop");
    const float t = Circle().CurrentT();
    ASSERT_GT(t, 0.05f);
    ASSERT_LT(t, 0.95f);

    Turn("RightButton");
    EXPECT_NEAR(Circle().CurrentT(), t, 1e-3f);
    EXPECT_NEAR(Circle().GetTransform().Position().x, NodeAt("DiscTop").x, 1e-3f) << "upright again, with the circle on it";
    EXPECT_EQ(&Circle().GetTransform().Parent()->GetGameObject(), &Find(std::string(Board) + "CircleParent"));
}

TEST_F(PathBoardTest, TheGateOpensOnceAndLeadsToTheCourtyard) {
    Enter("PathBoard", {{Checkpoint}});
    EXPECT_EQ(Stored("temple gate door"), "DONE");
    const auto* door = Find("PathBoard/OpenGate/GateDoor").GetComponent<Engine::Animator>();
    EXPECT_TRUE(door->WasTriggerSet("Move") && !door->WasTriggerSet("Idle")) << "the first time it opens";
    ASSERT_TRUE(StepUntil([&] { return !Controller().IsAnimationPlaying(); }));
    world.Step(2);  // the click barrier lifts in the update after the animation's end
    Tap("PathBoard/OpenGate/Through");
    EXPECT_TRUE(StepUntil([] { return CurrentRoomScene() == "Courtyard"; }));

    Enter("PathBoard");
    EXPECT_FALSE(Controller().IsAnimationPlaying()) << "the second time it is shown open at once";
    EXPECT_TRUE(Find("PathBoard/OpenGate/GateDoor").GetComponent<Engine::Animator>()->WasTriggerSet("Idle"));
}


// A button whose click comes after its pressed look raises it once, when it springs back.
TEST_F(PathGraphTest, ALateActuationClicksOnceAtTheEndOfThePress) {
    auto& object = world.CreateObject("Button");
    object.AddComponent<Engine::BoxCollider2D>();
    auto& button = object.AddComponent<Game::PathRotateButtonBehaviour>();
    button.actuationTime = 0.5f;
    button.animationTime = 0.2f;
    button.IsInteractable = true;
    int clicks = 0;
    auto subscription = button.Clicked.Subscribe([&](void*, const Engine::EventArgs&) { ++clicks; });
    pointer.CreateMainCamera();
    ASSERT_TRUE(pointer.Tap("Button"));
    ASSERT_TRUE(pointer.Tap("Button"));  // during the press: ignored
    world.StepSeconds(0.1);
    EXPECT_EQ(clicks, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPlayingAnim());
}

}  // namespace
