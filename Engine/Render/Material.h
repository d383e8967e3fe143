#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Json.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

// A shader name and its named parameters (floats, colours, 4-vectors), written and read back.
// Shared materials are assets (one per resource path); a renderer that changes its look works on
// an instance of its own (see MaterialRenderer), so other users of the asset are untouched. The
// window backend draws with the shader of that name and the parameters it knows.
//
// File form ("<path>.material.json" under Assets/):
//   { "shader": "Dissolve", "floats": { "_Value": 1 }, "colors": { "_BaseColor": [1, 1, 1, 1] },
//     "vectors": { "_Offset": [0, 0, 0, 0] } }
// Colours are [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB(AA)".
class Material {
public:
    static constexpr const char* DefaultShader = "Sprite";

    explicit Material(std::string name = "Default", std::string shader = DefaultShader);

    const std::string& Name() const { return name; }
    const std::string& Shader() const { return shader; }
    void SetShader(std::string value) { shader = std::move(value); }
    // True for a renderer's own copy.
    bool IsInstance() const { return isInstance; }

    void SetFloat(const std::string& parameter, float value) { floats[parameter] = value; }
    // 0 when the parameter was never given.
    float GetFloat(const std::string& parameter) const;
    bool HasFloat(const std::string& parameter) const { return floats.count(parameter) != 0; }

    void SetColor(const std::string& parameter, const Color& value) { colors[parameter] = value; }
    // Opaque white when the parameter was never given.
    Color GetColor(const std::string& parameter) const;
    bool HasColor(const std::string& parameter) const { return colors.count(parameter) != 0; }

    void SetVector(const std::string& parameter, const Vector4& value) { vectors[parameter] = value; }
    // Zero when the parameter was never given.
    Vector4 GetVector(const std::string& parameter) const;
    bool HasVector(const std::string& parameter) const { return vectors.count(parameter) != 0; }

    const std::map<std::string, float>& Floats() const { return floats; }
    const std::map<std::string, Color>& Colors() const { return colors; }
    const std::map<std::string, Vector4>& Vectors() const { return vectors; }

    // A copy that is marked as an instance.
    std::shared_ptr<Material> Instantiate() const;

    // Damaged entries are skipped with a warning naming the material.
    static std::shared_ptr<Material> FromJson(const std::string& name, const Json& json);
    // Loads "Assets/<resourcePath>.material.json"; nullptr, with an error in the log, when the
    // file is missing or unreadable.
    static std::shared_ptr<Material> Load(const std::string& resourcePath);

private:
    std::string name;
    std::string shader;
    bool isInstance = false;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vector4> vectors;
};

}  // namespace Engine
