/*
 * Moves a circle along the edges of a graph while the pointer holds it. Initialize supplies the
 * graph and first edge, OnUpdate rebuilds the list of possible directions, and Move picks one from
 * that list, advances the circle and switches edge at nodes. The circle's place is its transform
 * position; t is derived from it when needed. The controller shares the graph and changes its
 * edges between drags, and also sets IsInteractable and Dragging.
 */
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathCircleBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathPuzzleControllerBehaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Puzzles/Common/PointerDrag.h"

#include <algorithm>
#include <limits>

namespace Game {

namespace {
constexpr float PointerDepth = 10.0f;
}

// The vector is worked out once, so it does not follow nodes that turn later; rebuilding the list
// on each update keeps it current.
PathCircleBehaviour::Direction::Direction(PathPuzzleGraph::Edge edge, PathPuzzleGraph::Node startNode,
                                          PathPuzzleGraph::Node endNode)
    : Edge(edge), StartNode(startNode), EndNode(endNode),
      DirectionVector((endNode.Position() - startNode.Position()).Normalized()) {}

void PathCircleBehaviour::Initialize(std::shared_ptr<const PathPuzzleGraph> newGraph,
                                     const PathPuzzleGraph::Edge& startingEdge) {
    // The edge must be set before SetCurrentT, which does nothing without one.
    currentEdge = startingEdge;
    SetCurrentT(0);
    graph = std::move(newGraph);
}

float PathCircleBehaviour::CurrentT() const {
    return currentEdge ? currentEdge->GetT(GetTransform().Position()) : 0.0f;
}

void PathCircleBehaviour::SetCurrentT(float t) {
    if (currentEdge) GetTransform().SetPosition(currentEdge->GetProjected(t));
}

std::optional<Engine::Vector3> PathCircleBehaviour::CurrentScreenPoint() { return PointerWorldPoint(PointerDepth); }

void PathCircleBehaviour::AddDirectionsLeaving(const PathPuzzleGraph::Node& node) {
    for (const auto& edge : graph->EdgesOf(node)) {
        // The current edge is skipped because UpdatePotentialDirections has already offered its
        // way out of this node.
        if (edge == *currentEdge) continue;
        potentialDirections.emplace_back(edge, node, edge.OtherEnd(node));
    }
}

void PathCircleBehaviour::UpdatePotentialDirections() {
    potentialDirections.clear();
    if (!graph || !currentEdge) return;
    const auto& edge = *currentEdge;
    // A turn can take the circle's edge out of the graph. Its two ways are then not offered, and
    // the circle can leave only from a node, along another edge.
    if (graph->Contains(edge)) {
        potentialDirections.emplace_back(edge, edge.Node1(), edge.Node2());
        potentialDirections.emplace_back(edge, edge.Node2(), edge.Node1());
    }
    const Engine::Vector3 position = GetTransform().Position();
    auto removeDirection = [this](const Direction& direction) {
        // The direction is missing when the edge is not in the graph, so finding nothing is a
        // normal case.
        if (auto it = std::find(potentialDirections.begin(), potentialDirections.end(), direction);
            it != potentialDirections.end()) {
            potentialDirections.erase(it);
        }
    };
    // On a node the way towards it is replaced by the ways out. On edge A-B with another edge A-C,
    // a circle in the middle gets A to B and B to A; at A it gets A to B and A to C.
    if (Engine::Vector3::Distance(position, edge.Node1().Position()) <= eps) {
        removeDirection(Direction(edge, edge.Node2(), edge.Node1()));
        AddDirectionsLeaving(edge.Node1());
    }
    if (Engine::Vector3::Distance(position, edge.Node2().Position()) <= eps) {
        removeDirection(Direction(edge, edge.Node1(), edge.Node2()));
        AddDirectionsLeaving(edge.Node2());
    }
}

std::optional<PathCircleBehaviour::Direction> PathCircleBehaviour::ChooseDirection() const {
    const auto pointer = CurrentScreenPoint();
    if (!pointer) return std::nullopt;
    const Engine::Vector3 toPointer = *pointer - GetTransform().Position();
    std::optional<Direction> best;
    float bestAngle = std::numeric_limits<float>::infinity();
    for (const auto& direction : potentialDirections) {
        const float angle = Engine::Vector3::Angle(toPointer, direction.DirectionVector);
        // Both tests are strict, so a tie keeps the earlier direction. With a threshold of 45,
        // angles of 30 and 40 choose the 30, while 50 and 60 choose none.
        if (angle < bestAngle && angle < angleAcceptanceThreshold) {
            bestAngle = angle;
            best = direction;
        }
    }
    return best;
}

void PathCircleBehaviour::OnUpdate() { UpdatePotentialDirections(); }

void PathCircleBehaviour::OnPointerDown() {
    const auto* owner = controller.Get();
    // A drag starts only while the controller is idle, and the controller refuses a turn while
    // Dragging is set, so the two exclude each other.
    if (Dragging || !IsInteractable || !owner || owner->State() != PathPuzzleState::IDLE) return;
    Dragging = true;
}

void PathCircleBehaviour::OnPointerHeld() {
    if (!IsInteractable) {
        // Once input is switched off the drag ends for good; switching it back on needs a new
        // press.
        Dragging = false;
        return;
    }
    if (Dragging) Move();
}

void PathCircleBehaviour::Move() {
    const auto pointer = CurrentScreenPoint();
    if (!pointer || !currentEdge) return;
    if (Engine::Vector3::Distance(GetTransform().Position(), *pointer) < minRadius) return;
    const auto direction = ChooseDirection();
    if (!direction) return;
    // The edge changes before the step is worked out, because the distance, t and the projection
    // below all refer to currentEdge.
    if (!(direction->Edge == *currentEdge)) currentEdge = direction->Edge;
    // Never past the finger's foot on the track, so a fast circle stays under the finger instead
    // of swinging round it, and lands on a node the finger rests on.
    const float towardsFinger = Engine::Vector3::Dot(*pointer - GetTransform().Position(), direction->DirectionVector);
    // With speed 5 and a frame of 0.02 the circle may go 0.1; if the finger's foot is 0.04 ahead
    // it goes 0.04, and if the foot lies behind, 0.
    const float distance = std::min(Engine::Clock::DeltaTime() * speed, std::max(towardsFinger, 0.0f));
    const float step = currentEdge->AbsoluteDistanceToT(distance);
    SetCurrentT(CurrentT() + step * direction->DirectionMultiplier());
    // Within eps of the node ahead the way towards it is no longer offered: land on it instead of
    // stopping short.
    const Engine::Vector3 ahead = direction->EndNode.Position();
    // The second test holds only when the finger's foot is at or past the node, so a finger
    // resting just short of it does not get the circle pulled beyond it.
    if (Engine::Vector3::Distance(GetTransform().Position(), ahead) <= eps &&
        Engine::Vector3::Dot(*pointer - ahead, direction->DirectionVector) >= 0) {
        GetTransform().SetPosition(ahead);
    }
    const auto* finish = finishPoint.Get();
    if (finish && Engine::Vector3::Distance(GetTransform().Position(), finish->GetTransform().Position()) <= finishEps) {
        // Raised again by later steps that end within finishEps, so a listener must cope with
        // repeats.
        ReachedFinishPosition.Raise(this, Engine::EventArgs{});
    }
}

void PathCircleBehaviour::OnPointerUp() { Dragging = false; }

void PathCircleBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    // IsInteractable and Dragging are left out: they are run-time state set by the controller and
    // the pointer.
    registry.Register<PathCircleBehaviour>("PathCircleBehaviour")
        .Field("controller", &PathCircleBehaviour::controller)
        .Field("eps", &PathCircleBehaviour::eps)
        .Field("minRadius", &PathCircleBehaviour::minRadius)
        .Field("speed", &PathCircleBehaviour::speed)
        .Field("angleAcceptanceThreshold", &PathCircleBehaviour::angleAcceptanceThreshold)
        .Field("finishPoint", &PathCircleBehaviour::finishPoint)
        .Field("finishEps", &PathCircleBehaviour::finishEps);
}

}  // namespace Game
