/*
 * Gives each renderer a private material on demand, copied from the shared one.
 */
#include "Engine/Render/MaterialRenderer.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine {

Material& MaterialRenderer::GetMaterial() {
    if (!materialInstance) {
        // The fallback also goes through Instantiate, so it is marked as an instance too.
        materialInstance = material ? material->Instantiate() : Material("Default", DefaultShader()).Instantiate();
    }
    return *materialInstance;
}

void MaterialRenderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    // Otherwise DrawnMaterial would keep preferring the old copy.
    materialInstance.reset();
}

void MaterialRenderer::RegisterType(TypeRegistry& registry) {
    registry.Register<MaterialRenderer, Renderer>("MaterialRenderer").Field("material", &MaterialRenderer::material);
}

}  // namespace Engine
