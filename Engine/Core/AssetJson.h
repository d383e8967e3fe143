#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Json.h"

#include <optional>
#include <string>

namespace Engine {

// Readers for the small JSON asset files beside pictures and sounds (sprites, materials,
// tiles, clips, mixers). None of them throws; each gives nothing when the value has the
// wrong shape.
class AssetJson {
public:
    // [r, g, b] or [r, g, b, a] (0..1), or "#RRGGBB" / "#RRGGBBAA".
    static std::optional<Color> ReadColor(const Json& value);
    // [x, y, z, w]; missing trailing components are 0.
    static std::optional<Vector4> ReadVector4(const Json& value);
    static std::optional<float> ReadFloat(const Json& object, const char* key);
    static std::optional<std::string> ReadString(const Json& object, const char* key);
    // The parsed file "Assets/<resourcePath><suffix>.json", when it exists and is JSON.
    static std::optional<Json> LoadAssetFile(const std::string& resourcePath, const char* suffix);
};

}  // namespace Engine
