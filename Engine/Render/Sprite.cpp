#include "Engine/Render/Sprite.h"

#include "Engine/Core/AssetJson.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace Engine {
namespace {

// Width and height from a PNG's header (signature, then the IHDR chunk).
std::optional<Vector2> ReadPngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (size_t i = 0; i < signature.size(); ++i) {
        if (header[i] != signature[i]) return std::nullopt;
    }
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return std::nullopt;
    auto bigEndian = [&](size_t at) {
        return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) |
               uint32_t{header[at + 3]};
    };
    const uint32_t width = bigEndian(16);
    const uint32_t height = bigEndian(20);
    if (width == 0 || height == 0) return std::nullopt;
    return Vector2(static_cast<float>(width), static_cast<float>(height));
}

}  // namespace

Sprite::Sprite(std::string name, Vector2 pixelSize, float pixelsPerUnit, Vector2 pivot)
    : name(std::move(name)),
      pixelSize(pixelSize),
      pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : DefaultPixelsPerUnit),
      pivot(pivot) {}

Rect Sprite::LocalRect() const {
    const Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& resourcePath) {
    Vector2 pixelSize{PlaceholderPixels, PlaceholderPixels};
    float pixelsPerUnit = DefaultPixelsPerUnit;
    Vector2 pivot{0.5f, 0.5f};

    if (auto text = Resources::LoadText("Assets/" + resourcePath + ".sprite")) {
        const auto json = JsonText::Parse(*text);
        if (!json || !json->is_object()) {
            Log::Warning("The sprite settings of {0} are damaged; defaults are used.", resourcePath);
        } else {
            if (auto ppu = AssetJson::ReadFloat(*json, "pixelsPerUnit"); ppu && *ppu > 0) pixelsPerUnit = *ppu;
            if (json->contains("pivot")) {
                if (auto value = AssetJson::ReadVector4((*json)["pivot"])) pivot = {value->x, value->y};
            }
            if (auto width = AssetJson::ReadFloat(*json, "width"); width && *width > 0) pixelSize.x = *width;
            if (auto height = AssetJson::ReadFloat(*json, "height"); height && *height > 0) pixelSize.y = *height;
        }
    }

    auto file = Resources::FindFile("Assets/" + resourcePath, ".png");
    std::optional<Vector2> pictureSize = file ? ReadPngSize(*file) : std::nullopt;
    if (file && !pictureSize) {
        Log::Warning("The picture {0} is not a readable PNG; it is drawn as a placeholder.", resourcePath);
        file.reset();
    }
    auto sprite = std::make_shared<Sprite>(resourcePath, pictureSize.value_or(pixelSize), pixelsPerUnit, pivot);
    sprite->pictureFile = file;
    return sprite;
}

}  // namespace Engine
