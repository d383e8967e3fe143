#pragma once

#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathPuzzleGraph.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class PathPuzzleControllerBehaviour;

// The circle of the path board. While the pointer holds it, it slides along the track whose
// direction points closest to the pointer, stopping at nodes, and reports every step that ends
// at the finish.
class PathCircleBehaviour : public Engine::Component {
public:
    // One way the circle can go: along `edge`, away from `startNode` towards `endNode`.
    struct Direction {
        Direction(PathPuzzleGraph::Edge edge, PathPuzzleGraph::Node startNode, PathPuzzleGraph::Node endNode);
        PathPuzzleGraph::Edge Edge;
        PathPuzzleGraph::Node StartNode;
        PathPuzzleGraph::Node EndNode;
        Engine::Vector3 DirectionVector;  // unit, from start to end when made
        // +1 when moving makes t grow.
        float DirectionMultiplier() const { return StartNode == Edge.Node1() ? 1.0f : -1.0f; }
        friend bool operator==(const Direction& a, const Direction& b) {
            return a.Edge == b.Edge && a.StartNode == b.StartNode && a.EndNode == b.EndNode;
        }
    };

    // Editor fields.
    Engine::Handle<PathPuzzleControllerBehaviour> controller;
    float eps = 0;
    float minRadius = 0;
    float speed = 0;
    float angleAcceptanceThreshold = 0;
    Engine::ObjectHandle finishPoint;
    float finishEps = 0;

    bool IsInteractable = false;
    bool Dragging = false;

    Engine::Event<Engine::EventArgs> ReachedFinishPosition;

    // Puts the circle at the start of `startingEdge` of `graph`.
    void Initialize(std::shared_ptr<const PathPuzzleGraph> graph, const PathPuzzleGraph::Edge& startingEdge);

    const std::optional<PathPuzzleGraph::Edge>& CurrentEdge() const { return currentEdge; }
    float CurrentT() const;
    void SetCurrentT(float t);
    const std::vector<Direction>& PotentialDirections() const { return potentialDirections; }
    // The recomputed ways out (done every frame).
    void UpdatePotentialDirections();
    // The direction nearest to the pointer under the threshold; none when no direction qualifies.
    std::optional<Direction> ChooseDirection() const;

    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The pointer as a world point 10 units in front of the main camera (nothing without one).
    static std::optional<Engine::Vector3> CurrentScreenPoint();
    void AddDirectionsLeaving(const PathPuzzleGraph::Node& node);
    void Move();

    std::shared_ptr<const PathPuzzleGraph> graph;
    std::optional<PathPuzzleGraph::Edge> currentEdge;
    std::vector<Direction> potentialDirections;
};

}  // namespace Game
