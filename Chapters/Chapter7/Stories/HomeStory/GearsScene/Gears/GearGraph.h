#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Game::Chapters::Chapter7::Stories::HomeStory::GearsScene::Gears {

// What the graph reads of a gear standing on the board.
class GearNode {
public:
    virtual ~GearNode() = default;
    virtual bool IsTarget() const = 0;
    // The meshing radius in world units.
    virtual float ConnectionRadius() const = 0;
    // For messages.
    virtual std::string NodeName() const = 0;
};

// The gear train behind the gear board: meshing contacts (opposite turn, speeds in the inverse
// ratio of the radii) and chain links (same turn and speed). After every change of edges it walks
// breadth-first from the root and records, for every gear it reaches, its direction and speed
// ratio, whether the train holds a closed loop and whether the target gears are reached.
class GearGraph {
public:
    static constexpr const char* ZeroRadiusMessage = "Gear '{0}' has a connection radius of 0; it will not turn.";

    static constexpr float Meshing = -1;
    static constexpr float Chained = 1;

    using NodeType = GearNode;

    struct Neighbour {
        const GearNode* Gear = nullptr;
        float Direction = -1;
        // One edge per pair of gears, whatever its kind.
        bool operator==(const Neighbour& other) const { return Gear == other.Gear; }
    };

    void AddNode(const GearNode& gear);
    void SetRoot(const GearNode& rootGear) { root = &rootGear; }
    // Adds an edge of that direction between `node` and each adjacent gear (an existing edge
    // between the two stays), then walks.
    void ConnectNode(const GearNode& node, const std::vector<const GearNode*>& adjacentNodes, float direction);
    // Removes every edge of `node` (it stays in the graph), then walks.
    void DisconnectNode(const GearNode& node);
    // 0 while the train is jammed or for a gear the last walk did not reach.
    float GetRotationMultiplier(const GearNode& node) const;

    bool IsCycle() const { return isCycle; }
    bool HasAllTargetsAttached() const { return hasAllTargetsAttached; }
    bool HasSomeTargetsAttached() const { return hasSomeTargetsAttached; }
    const std::unordered_map<const GearNode*, float>& RotationMultiplier() const { return rotationMultiplier; }
    const std::unordered_map<const GearNode*, float>& Direction() const { return direction; }
    const std::unordered_map<const GearNode*, const GearNode*>& Parents() const { return parents; }
    const std::vector<Neighbour>* NeighboursOf(const GearNode& node) const;

private:
    void ComputeTree();
    static void AddEdge(std::vector<Neighbour>& set, Neighbour edge);

    // Neighbour sets keep their insertion order, which the walk follows.
    std::unordered_map<const GearNode*, std::vector<Neighbour>> neighbours;
    const GearNode* root = nullptr;
    std::unordered_set<const GearNode*> targetNodes;
    bool isCycle = false;
    bool hasAllTargetsAttached = false;
    bool hasSomeTargetsAttached = false;
    std::unordered_map<const GearNode*, float> rotationMultiplier;
    std::unordered_map<const GearNode*, float> direction;
    std::unordered_map<const GearNode*, const GearNode*> parents;
};

}  // namespace Game::Chapters::Chapter7::Stories::HomeStory::GearsScene::Gears
