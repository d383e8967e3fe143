/*
 * Keeps the board's tracks as nodes and ordered edges and does the geometry for moving along one
 * edge. Each edge is stored in the flat list and again, by value, in the adjacency entries of both
 * its ends, so AddEdge and RemoveEdge must change all of these together. Nodes have to be added
 * before the edges that name them. Positions are read from the scene on each call, so the same t
 * gives another point once a node has moved.
 */
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathPuzzleGraph.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Log.h"

#include <algorithm>

namespace Game {

namespace {

std::string NameOf(const Engine::GameObject* object) { return object ? object->Name() : std::string("<none>"); }

template <typename T, typename V>
void EraseFirst(std::vector<T>& list, const V& value) {
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

}  // namespace

// The raw pointer is only compared, so nodes can still be told apart after the object is gone;
// reading a position goes through the handle.
PathPuzzleGraph::Node::Node(Engine::GameObject* object) : identity(object), handle(object) {}

Engine::Vector3 PathPuzzleGraph::Node::Position() const {
    const auto* object = handle.Get();
    return object ? object->GetTransform().Position() : Engine::Vector3{};
}

float PathPuzzleGraph::Edge::InverseLerp(const Engine::Vector3& a, const Engine::Vector3& b,
                                         const Engine::Vector3& value) {
    const Engine::Vector3 ab = b - a;
    const float lengthSquared = Engine::Vector3::Dot(ab, ab);
    // With a = (0,0,0), b = (4,0,0) and value = (1,3,0) the dot is 4 and the squared length 16,
    // giving 0.25; x = 6 gives 1.5, past the end. The test avoids dividing by zero when both nodes
    // coincide.
    return lengthSquared > 0 ? Engine::Vector3::Dot(value - a, ab) / lengthSquared : 0.0f;
}

Engine::Vector3 PathPuzzleGraph::Edge::GetProjected(const Engine::Vector3& position) const {
    const Engine::Vector3 p1 = node1.Position();
    const Engine::Vector3 p2 = node2.Position();
    return p1 + (p2 - p1) * InverseLerp(p1, p2, position);
}

float PathPuzzleGraph::Edge::GetT(const Engine::Vector3& position) const {
    return Engine::Mathf::Clamp01(InverseLerp(node1.Position(), node2.Position(), GetProjected(position)));
}

Engine::Vector3 PathPuzzleGraph::Edge::GetProjected(float t) const {
    const Engine::Vector3 p1 = node1.Position();
    return p1 + (node2.Position() - p1) * Engine::Mathf::Clamp01(t);
}

float PathPuzzleGraph::Edge::AbsoluteDistanceToT(float distance) const {
    const float length = (node2.Position() - node1.Position()).Magnitude();
    // A zero-length edge is crossed in one step.
    return length > 0 ? Engine::Mathf::Clamp01(distance / length) : 1.0f;
}

const std::vector<PathPuzzleGraph::Edge>& PathPuzzleGraph::EdgesOf(const Node& node) const {
    // Static, so that the returned reference outlives the call. A reference to a real entry's
    // edges is good only until the graph is next changed.
    static const std::vector<Edge> none;
    for (const auto& entry : adjacency) {
        if (entry.node == node) return entry.edges;
    }
    return none;
}

std::vector<PathPuzzleGraph::Edge>* PathPuzzleGraph::MutableEdgesOf(const Node& node) {
    for (auto& entry : adjacency) {
        if (entry.node == node) return &entry.edges;
    }
    return nullptr;
}

bool PathPuzzleGraph::Contains(const Edge& edge) const {
    return std::find(edges.begin(), edges.end(), edge) != edges.end();
}

void PathPuzzleGraph::AddNode(Engine::GameObject* object) {
    const Node node(object);
    if (std::find(nodes.begin(), nodes.end(), node) != nodes.end()) return;
    nodes.push_back(node);
    // Every node gets its entry here, which is why AddEdge and RemoveEdge can dereference
    // MutableEdgesOf for nodes found by GetNode.
    adjacency.push_back({node, {}});
}

const PathPuzzleGraph::Node* PathPuzzleGraph::GetNode(const Engine::GameObject* object) const {
    for (const auto& node : nodes) {
        // A null object matches no node, so an unset edge end takes the skip path of the callers.
        if (node.Object() == object && object) return &node;
    }
    return nullptr;
}

void PathPuzzleGraph::AddEdge(Engine::GameObject* object1, Engine::GameObject* object2, bool isRotational) {
    const Node* node1 = GetNode(object1);
    const Node* node2 = GetNode(object2);
    if (!node1 || !node2) {
        Engine::Log::Warning(NotANodeWarning, NameOf(object1), NameOf(object2));
        return;
    }
    const Edge edge(*node1, *node2, isRotational);
    // Order counts: (A, B) and (B, A) can both be present. Adding (A, B) again with another
    // isRotational leaves the stored flag as it was.
    if (Contains(edge)) return;
    edges.push_back(edge);
    MutableEdgesOf(edge.Node1())->push_back(edge);
    MutableEdgesOf(edge.Node2())->push_back(edge);
}

void PathPuzzleGraph::RemoveEdge(Engine::GameObject* object1, Engine::GameObject* object2) {
    const Node* node1 = GetNode(object1);
    const Node* node2 = GetNode(object2);
    if (!node1 || !node2) return;
    // The flag passed here is arbitrary, since edge equality ignores it.
    const Edge edge(*node1, *node2, false);
    if (!Contains(edge)) return;
    EraseFirst(edges, edge);
    EraseFirst(*MutableEdgesOf(edge.Node1()), edge);
    EraseFirst(*MutableEdgesOf(edge.Node2()), edge);
}

}  // namespace Game
