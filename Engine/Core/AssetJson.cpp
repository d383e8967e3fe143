/*
 * Turns parsed JSON values into colours, vectors, numbers and strings, and loads the small files
 * that hold them. The type of a value is checked before it is converted, so a mismatch comes back
 * as nullopt. Colours and vectors share one array helper and differ only in the lengths they allow
 * and in how they fill what is absent.
 */
#include "Engine/Core/AssetJson.h"

#include "Engine/Platform/Resources.h"

namespace Engine {
namespace {

// Both bounds are inclusive. One item that is not a number rejects the whole array, so callers
// never see a partial result.
std::optional<std::vector<float>> ReadNumbers(const Json& value, size_t minCount, size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return std::nullopt;
    std::vector<float> numbers;
    for (const auto& item : value) {
        if (!item.is_number()) return std::nullopt;
        numbers.push_back(item.get<float>());
    }
    return numbers;
}

}  // namespace

std::optional<Color> AssetJson::ReadColor(const Json& value) {
    if (value.is_string()) return Color::FromHex(value.get<std::string>());
    const auto numbers = ReadNumbers(value, 3, 4);
    if (!numbers) return std::nullopt;
    const auto& n = *numbers;
    return Color(n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f);
}

std::optional<Vector4> AssetJson::ReadVector4(const Json& value) {
    const auto numbers = ReadNumbers(value, 1, 4);
    if (!numbers) return std::nullopt;
    // The numbers read fill the front: [2, 5] gives (2, 5, 0, 0).
    float c[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < numbers->size(); ++i) c[i] = (*numbers)[i];
    return Vector4(c[0], c[1], c[2], c[3]);
}

std::optional<float> AssetJson::ReadFloat(const Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    return it->get<float>();
}

std::optional<std::string> AssetJson::ReadString(const Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<Json> AssetJson::LoadAssetFile(const std::string& resourcePath, const char* suffix) {
    const auto text = Resources::LoadText("Assets/" + resourcePath + suffix);
    if (!text) return std::nullopt;
    return JsonText::Parse(*text);
}

}  // namespace Engine
