#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game {

// The tracks of the path board: nodes are scene objects (read at their live world positions, so
// the nodes on the turning part move with it) and edges are straight segments between two of
// them, in a given order.
class PathPuzzleGraph {
public:
    static constexpr const char* NotANodeWarning =
        "Path board edge from {0} to {1} names an object that is not a node; it is skipped.";

    class Node {
    public:
        explicit Node(Engine::GameObject* object = nullptr);
        Engine::GameObject* Object() const { return handle.Get(); }
        // The object's world position now (the origin once the object is gone).
        Engine::Vector3 Position() const;
        // Same scene object.
        friend bool operator==(const Node& a, const Node& b) { return a.identity == b.identity; }

    private:
        const Engine::GameObject* identity = nullptr;
        Engine::ObjectHandle handle;
    };

    // An ordered pair of nodes; t runs from 0 at Node1 to 1 at Node2.
    class Edge {
    public:
        Edge() = default;
        Edge(Node node1, Node node2, bool isRotational) : node1(node1), node2(node2), isRotational(isRotational) {}
        const Node& Node1() const { return node1; }
        const Node& Node2() const { return node2; }
        bool IsRotational() const { return isRotational; }
        // The other end of the edge seen from `node`.
        const Node& OtherEnd(const Node& node) const { return node1 == node ? node2 : node1; }

        // The point of the line through both nodes nearest to `position`.
        Engine::Vector3 GetProjected(const Engine::Vector3& position) const;
        // Where `position` projects on the edge, clamped to [0, 1].
        float GetT(const Engine::Vector3& position) const;
        // The point at t (clamped to [0, 1]).
        Engine::Vector3 GetProjected(float t) const;
        // A distance along the edge as a share of its length, clamped to [0, 1].
        float AbsoluteDistanceToT(float distance) const;
        // dot(value - a, b - a) / |b - a|^2, not clamped; 0 for a = b.
        static float InverseLerp(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& value);

        // Same ordered nodes; IsRotational plays no part.
        friend bool operator==(const Edge& a, const Edge& b) { return a.node1 == b.node1 && a.node2 == b.node2; }

    private:
        Node node1;
        Node node2;
        bool isRotational = false;
    };

    struct Adjacency {
        Node node;
        std::vector<Edge> edges;
    };

    const std::vector<Node>& Nodes() const { return nodes; }
    const std::vector<Edge>& Edges() const { return edges; }
    // The edges touching the node, in the order added (empty for an unknown node).
    const std::vector<Edge>& EdgesOf(const Node& node) const;
    const std::vector<Adjacency>& AdjacencyList() const { return adjacency; }
    bool Contains(const Edge& edge) const;

    void AddNode(Engine::GameObject* object);
    // nullptr when the object is no node.
    const Node* GetNode(const Engine::GameObject* object) const;
    // Appends the edge unless an equal one is there; an end that is no node skips it with a warning.
    void AddEdge(Engine::GameObject* object1, Engine::GameObject* object2, bool isRotational);
    // Removes the first edge equal to (object1, object2) in that order, if any.
    void RemoveEdge(Engine::GameObject* object1, Engine::GameObject* object2);

private:
    std::vector<Edge>* MutableEdgesOf(const Node& node);

    std::vector<Node> nodes;
    std::vector<Edge> edges;
    std::vector<Adjacency> adjacency;
};

}  // namespace Game
