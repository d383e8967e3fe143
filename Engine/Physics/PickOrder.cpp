/*
 * Sorts colliders by a key computed once for each of them: KeyOf gathers depth, sorting values,
 * hierarchy path and component index, InFront compares two keys field by field, and
 * SortFrontToBack applies the resulting order to the caller's list. Building the keys first means
 * the hierarchy walk and component lookups are not repeated at each comparison. Keys hold only
 * whole numbers, so equality is exact and the comparison stays the consistent ordering that
 * std::sort requires.
 */
#include "Engine/Physics/PickOrder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Renderer.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/SortingGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace Engine {

namespace {

// Depths closer than this count as equal, so float noise from rotated parents does not decide.
constexpr float DepthResolution = 1e-4f;

struct PickKey {
    // World depth in whole steps of DepthResolution: 0.00012 and 0.00014 both become 1, while
    // 0.00016 becomes 2.
    int64_t depth;
    // As drawing sorts: the enclosing sorting group's layer and order, then the renderer's own
    // (for an object outside any group the renderer's values come first, and 0 after).
    int sortingLayer;
    int sortingOrder;
    int innerLayer;
    int innerOrder;
    std::vector<int> hierarchy;  // scene, root index, sibling indices down to the object
    int componentIndex;
};

// Colliders on one object share a hierarchy path, so this position is the last tie-breaker between
// them.
int IndexAmongComponents(const Collider2D& collider) {
    const auto components = collider.GetGameObject().Components();
    return static_cast<int>(std::find(components.begin(), components.end(), &collider) - components.begin());
}

// Collects sibling indices from the object up to its root, then reverses them so that the root
// decides first. The third child of the second root in the loaded scene gives {0, 1, 2}; under the
// kept objects the path starts with 1 instead.
std::vector<int> HierarchyPath(const GameObject& object) {
    std::vector<int> reversed;
    const GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    for (const GameObject* current = &object; current; current = current->Parent()) {
        reversed.push_back(current->GetTransform().GetSiblingIndex());
    }
    const Scene* scene = root->GetScene();
    reversed.push_back(scene && scene->IsKeptObjects() ? 1 : 0);
    return {reversed.rbegin(), reversed.rend()};
}

PickKey KeyOf(const Collider2D& collider) {
    PickKey key;
    key.depth = std::llround(static_cast<double>(collider.WorldDepth()) / DepthResolution);
    const Renderer* renderer = collider.GetComponent<Renderer>();
    const int layer = renderer ? renderer->SortingLayerValue() : SortingLayers::Value("Default");
    const int order = renderer ? renderer->SortingOrder() : 0;
    // Inside a group the renderer's own values move to the inner fields, so they matter only
    // between colliders whose group values are equal.
    if (const SortingGroup* group = SortingGroup::Enclosing(collider.GetGameObject())) {
        key.sortingLayer = group->SortingLayerValue();
        key.sortingOrder = group->SortingOrder();
        key.innerLayer = layer;
        key.innerOrder = order;
    } else {
        key.sortingLayer = layer;
        key.sortingOrder = order;
        key.innerLayer = 0;
        key.innerOrder = 0;
    }
    key.hierarchy = HierarchyPath(collider.GetGameObject());
    key.componentIndex = IndexAmongComponents(collider);
    return key;
}

bool InFront(const PickKey& a, const PickKey& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.innerLayer != b.innerLayer) return a.innerLayer > b.innerLayer;
    if (a.innerOrder != b.innerOrder) return a.innerOrder > b.innerOrder;
    // Later in hierarchy order wins; a parent comes before its children.
    if (a.hierarchy != b.hierarchy) {
        // The arguments are swapped so that the later path is in front. A parent's {0, 1} is a
        // prefix of its child's {0, 1, 2} and compares as smaller, which puts the child in front.
        return std::lexicographical_compare(b.hierarchy.begin(), b.hierarchy.end(), a.hierarchy.begin(), a.hierarchy.end());
    }
    return a.componentIndex > b.componentIndex;
}

}  // namespace

void SortFrontToBack(std::vector<Collider2D*>& colliders) {
    if (colliders.size() < 2) return;
    std::vector<PickKey> keys;
    keys.reserve(colliders.size());
    for (const Collider2D* collider : colliders) keys.push_back(KeyOf(*collider));
    std::vector<size_t> order(colliders.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted rather than the colliders, because keys[i] must keep matching
    // colliders[i] until the order is final.
    std::sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return InFront(keys[a], keys[b]); });
    std::vector<Collider2D*> sorted;
    sorted.reserve(colliders.size());
    for (size_t index : order) sorted.push_back(colliders[index]);
    colliders = std::move(sorted);
}

}  // namespace Engine
