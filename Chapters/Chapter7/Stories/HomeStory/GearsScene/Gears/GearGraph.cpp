/*
 * Keeps the gear train as an undirected graph and works out how it turns. Edges are stored on both
 * gears they join, and each connect or disconnect ends in a full walk from the root that rebuilds
 * parents, directions, speed ratios and target flags from nothing. Adding a node or setting the
 * root does not walk, so those changes show in the results only after the next edge change. Nodes
 * are held by address, so a gear must stay alive and in place while it is in the graph.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/Gears/GearGraph.h"

#include "Engine/Platform/Log.h"

#include <algorithm>
#include <deque>

namespace Game::Chapters::Chapter7::Stories::HomeStory::GearsScene::Gears {

void GearGraph::AddNode(const GearNode& gear) {
    neighbours[&gear];
    rotationMultiplier[&gear] = 0;
    if (gear.IsTarget()) targetNodes.insert(&gear);
    // A zero radius would divide the ratio by zero: such a gear is kept still instead.
    if (!(gear.ConnectionRadius() > 0)) Engine::Log::Warning(ZeroRadiusMessage, gear.NodeName());
}

void GearGraph::AddEdge(std::vector<Neighbour>& set, Neighbour edge) {
    // Equality looks at the gear alone, so a pair already meshing stays meshing when a chain link
    // is added later: the first kind of edge wins.
    if (std::find(set.begin(), set.end(), edge) == set.end()) set.push_back(edge);
}

void GearGraph::ConnectNode(const GearNode& node, const std::vector<const GearNode*>& adjacentNodes, float edgeDirection) {
    for (const GearNode* adjacent : adjacentNodes) {
        if (!adjacent) continue;
        AddEdge(neighbours[&node], {adjacent, edgeDirection});
        AddEdge(neighbours[adjacent], {&node, edgeDirection});
    }
    // Runs even when the list of adjacent gears is empty, which lets a lone gear's arrival refresh
    // the results.
    ComputeTree();
}

void GearGraph::DisconnectNode(const GearNode& node) {
    auto& own = neighbours[&node];
    for (const auto& edge : own) {
        auto& other = neighbours[edge.Gear];
        // The direction of 0 is a dummy, since equality ignores it; the edge goes whether it was
        // meshing or chained.
        other.erase(std::remove(other.begin(), other.end(), Neighbour{&node, 0}), other.end());
    }
    own.clear();
    ComputeTree();
}

float GearGraph::GetRotationMultiplier(const GearNode& node) const {
    // One loop stops the whole train, including gears outside the loop. The stored ratios may be
    // partial then, because the walk breaks off early.
    if (isCycle) return 0;
    const auto found = rotationMultiplier.find(&node);
    return found == rotationMultiplier.end() ? 0 : found->second;
}

const std::vector<GearGraph::Neighbour>* GearGraph::NeighboursOf(const GearNode& node) const {
    const auto found = neighbours.find(&node);
    return found == neighbours.end() ? nullptr : &found->second;
}

void GearGraph::ComputeTree() {
    parents.clear();
    rotationMultiplier.clear();
    direction.clear();
    isCycle = false;
    hasSomeTargetsAttached = false;
    std::unordered_set<const GearNode*> reachedTargets;
    if (root) {
        std::deque<const GearNode*> queue{root};
        std::unordered_set<const GearNode*> visited{root};
        direction[root] = 1;
        parents[root] = nullptr;
        rotationMultiplier[root] = 1;
        while (!queue.empty() && !isCycle) {
            const GearNode* current = queue.front();
            queue.pop_front();
            const GearNode* parent = parents[current];
            const auto found = neighbours.find(current);
            if (found == neighbours.end()) continue;
            for (const auto& [gear, edgeDirection] : found->second) {
                if (visited.count(gear)) {
                    // Edges are stored both ways, so the parent is met again from each child and
                    // must not count. Any other visited gear means a second route to it, a closed
                    // loop: with A-B, B-C and C-A, the walk from A queues B and C, then finds C
                    // already visited from B.
                    if (gear != parent) isCycle = true;
                    continue;
                }
                queue.push_back(gear);
                visited.insert(gear);
                parents[gear] = current;
                direction[gear] = edgeDirection * direction[current];
                float ratio = 1;
                if (edgeDirection == Meshing) {
                    const float radius = gear->ConnectionRadius();
                    // A gear of radius 2 driving one of radius 1 gives 2, so the smaller gear
                    // turns twice as fast. The ratio carries no sign; the sense of turning is kept
                    // in `direction`. A radius of 0 gives 0, which also stills everything driven
                    // through that gear.
                    ratio = radius > 0 ? current->ConnectionRadius() / radius : 0;
                }
                if (gear->IsTarget()) {
                    hasSomeTargetsAttached = true;
                    reachedTargets.insert(gear);
                }
                rotationMultiplier[gear] = ratio * rotationMultiplier[current];
            }
        }
    }
    // With no target gears registered this is true after any walk, as 0 equals 0.
    hasAllTargetsAttached = reachedTargets.size() == targetNodes.size();
    hasSomeTargetsAttached = !reachedTargets.empty();
}

}  // namespace Game::Chapters::Chapter7::Stories::HomeStory::GearsScene::Gears
