#pragma once

#include "Engine/Core/Renderer.h"
#include "Engine/Render/Material.h"

#include <memory>

namespace Engine {

class TypeRegistry;

// A renderer drawn with a material: the shared asset it was given (scene-file field
// "material", a material resource path) and, from the first time GetMaterial is called, an
// instance of its own copied from it, so that parameter changes touch only this renderer.
class MaterialRenderer : public Renderer {
public:
    // The renderer's own material, made on first use from the shared one (or from a default
    // material with the renderer's default shader when none is set).
    Material& GetMaterial();
    bool HasMaterialInstance() const { return materialInstance != nullptr; }

    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    // Replaces the asset and drops an instance made from the previous one.
    void SetSharedMaterial(std::shared_ptr<Material> value);

    // What is drawn: the instance when there is one, else the shared material; nullptr means
    // the backend's default for this kind of renderer.
    const Material* DrawnMaterial() const { return materialInstance ? materialInstance.get() : material.get(); }

    static void RegisterType(TypeRegistry& registry);

protected:
    // The shader of the default material of this kind of renderer.
    virtual const char* DefaultShader() const = 0;

    std::shared_ptr<Material> material;

private:
    std::shared_ptr<Material> materialInstance;
};

}  // namespace Engine
