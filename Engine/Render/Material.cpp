/*
 * Keeps a shader name with three separate parameter maps and builds such materials from JSON. Load
 * reads the asset file and hands the parsed JSON to FromJson, which starts from a default material
 * and overwrites what the JSON supplies. A file that can't be read gives nullptr, while JSON of
 * the wrong shape still gives a usable material, so only Load's result needs a null check.
 */
#include "Engine/Render/Material.h"

#include "Engine/Core/AssetJson.h"
#include "Engine/Platform/Log.h"

namespace Engine {

Material::Material(std::string name, std::string shader) : name(std::move(name)), shader(std::move(shader)) {}

// Looks up with find, so asking for an unset parameter adds no entry and HasFloat stays false. The
// colour and vector getters work the same way.
float Material::GetFloat(const std::string& parameter) const {
    auto it = floats.find(parameter);
    return it == floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& parameter) const {
    auto it = colors.find(parameter);
    return it == colors.end() ? Color::White() : it->second;
}

Vector4 Material::GetVector(const std::string& parameter) const {
    auto it = vectors.find(parameter);
    return it == vectors.end() ? Vector4() : it->second;
}

std::shared_ptr<Material> Material::Instantiate() const {
    // The maps are copied by value, so later Set calls on the copy don't reach this material.
    auto copy = std::make_shared<Material>(*this);
    copy->isInstance = true;
    return copy;
}

std::shared_ptr<Material> Material::FromJson(const std::string& name, const Json& json) {
    auto material = std::make_shared<Material>(name);
    if (!json.is_object()) {
        Log::Error("Material {0} is not a JSON object.", name);
        return material;
    }
    // Without a readable shader name the constructor's default, "Sprite", stays.
    if (auto shader = AssetJson::ReadString(json, "shader")) material->shader = *shader;
    // Walks one optional group and passes each entry to `read`, which stores it or returns false.
    // A bad entry costs only itself; the rest of the group is still read.
    auto eachEntry = [&](const char* group, auto&& read) {
        const auto it = json.find(group);
        if (it == json.end()) return;
        if (!it->is_object()) {
            Log::Warning("Material {0}: \"{1}\" is not an object.", name, group);
            return;
        }
        for (const auto& [parameter, value] : it->items()) {
            if (!read(parameter, value)) Log::Warning("Material {0}: the value of {1} is unusable.", name, parameter);
        }
    };
    eachEntry("floats", [&](const std::string& parameter, const Json& value) {
        if (!value.is_number()) return false;
        material->SetFloat(parameter, value.get<float>());
        return true;
    });
    eachEntry("colors", [&](const std::string& parameter, const Json& value) {
        const auto color = AssetJson::ReadColor(value);
        if (color) material->SetColor(parameter, *color);
        return color.has_value();
    });
    eachEntry("vectors", [&](const std::string& parameter, const Json& value) {
        const auto vector = AssetJson::ReadVector4(value);
        if (vector) material->SetVector(parameter, *vector);
        return vector.has_value();
    });
    return material;
}

std::shared_ptr<Material> Material::Load(const std::string& resourcePath) {
    const auto json = AssetJson::LoadAssetFile(resourcePath, ".material");
    if (!json) {
        Log::Error("Material {0} could not be read.", resourcePath);
        return nullptr;
    }
    return FromJson(resourcePath, *json);
}

}  // namespace Engine
