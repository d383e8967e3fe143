/*
 * Ranks renderers by sorting layer and then by order, and registers those two fields by name. The
 * layer's position is looked up from its name on every call.
 */
#include "Engine/Core/Renderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

int Renderer::SortingLayerValue() const { return SortingLayers::Value(sortingLayerName); }

Bounds Renderer::GetBounds() const { return Bounds(GetTransform().Position(), Vector3::Zero()); }

bool Renderer::InFrontOf(const Renderer& a, const Renderer& b) {
    const int layerA = a.SortingLayerValue();
    const int layerB = b.SortingLayerValue();
    if (layerA != layerB) return layerA > layerB;
    // Equal renderers give false both ways round, as a sort comparison requires.
    return a.sortingOrder > b.sortingOrder;
}

void Renderer::RegisterType(TypeRegistry& registry) {
    registry.Register<Renderer>("Renderer")
        .Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder);
}

}  // namespace Engine
