/*
 * Builds the back-to-front drawing list in three steps: a walk over the world collects the
 * renderers and ranks the objects, each renderer gets a sort key, and the keys are sorted. The key
 * has an outer part, which places a lone renderer or a whole sorting group, and an inner part,
 * which orders renderers inside a group. The result is computed anew at each call and holds
 * pointers it does not own.
 */
#include "Engine/Render/DrawOrder.h"

#include "Engine/Core/Renderer.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteMask.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace Engine {
namespace {

// The fields are compared from outerLayer down to rank, in the order they are declared.
struct Entry {
    Renderer* renderer;
    int outerLayer;
    int outerOrder;
    float outerDepth;
    size_t unitRank;  // hierarchy position of the group's object, or of the renderer's own
    int innerLayer;
    int innerOrder;
    float innerDepth;
    // Position in the collected list. It is unique, so no two entries compare equal.
    size_t rank;
};

}  // namespace

std::vector<Renderer*> DrawOrder::BackToFront(const World& world) {
    std::map<const GameObject*, size_t> ranks;
    std::vector<Renderer*> renderers;
    world.ForEachObject(
        [&](GameObject& object) {
            // The size before the insertion is the object's position in the walk: 0 for the first,
            // 1 for the second.
            ranks.emplace(&object, ranks.size());
            for (Renderer* renderer : object.GetComponents<Renderer>()) {
                // A SpriteMask is itself a Renderer, so GetComponents returns it too and it has to
                // be filtered out here.
                if (renderer->Enabled() && !renderer->IsDestroying() && !dynamic_cast<SpriteMask*>(renderer)) {
                    renderers.push_back(renderer);
                }
            }
        },
        false);

    std::vector<Entry> entries;
    entries.reserve(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer* renderer = renderers[i];
        const float depth = renderer->GetTransform().Position().z;
        // Outside a group the inner fields stay 0. Two renderers on one object then differ only by
        // `rank`, which keeps their component order.
        Entry entry{renderer, renderer->SortingLayerValue(), renderer->SortingOrder(), depth, ranks[&renderer->GetGameObject()],
                    0, 0, 0, i};
        // In a group the outer values come from the group and the renderer's own move to the inner
        // ones. A renderer of order 10 in a group of order 3 is drawn before a lone renderer of
        // order 4 on the group's layer.
        if (const SortingGroup* group = SortingGroup::Enclosing(renderer->GetGameObject())) {
            entry.outerLayer = group->SortingLayerValue();
            entry.outerOrder = group->SortingOrder();
            entry.outerDepth = group->GetTransform().Position().z;
            entry.unitRank = ranks[&group->GetGameObject()];
            entry.innerLayer = renderer->SortingLayerValue();
            entry.innerOrder = renderer->SortingOrder();
            entry.innerDepth = depth;
        }
        entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Depth is negated so that larger z sorts first: z 5 gives -5, ahead of z 2 with -2.
        // unitRank comes before the inner values; without it, two groups with equal layer, order
        // and depth would have their renderers mixed together.
        return std::make_tuple(a.outerLayer, a.outerOrder, -a.outerDepth, a.unitRank, a.innerLayer, a.innerOrder,
                               -a.innerDepth, a.rank) <
               std::make_tuple(b.outerLayer, b.outerOrder, -b.outerDepth, b.unitRank, b.innerLayer, b.innerOrder,
                               -b.innerDepth, b.rank);
    });

    std::vector<Renderer*> ordered;
    ordered.reserve(entries.size());
    for (const Entry& entry : entries) ordered.push_back(entry.renderer);
    return ordered;
}

}  // namespace Engine
