/*
 * Builds sprites from a settings file and a picture, reading just enough of the picture to learn
 * its size. Load first gathers size, pivot and scale from the settings, then tries an SVG, then a
 * PNG, and ends with a picture-less sprite. The anonymous helpers return nothing when a file can't
 * be understood, and Load turns that into a warning and the next fallback. Pixels are not decoded
 * here.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Core/AssetJson.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace Engine {
namespace {

// Width and height from a PNG's header (signature, then the IHDR chunk).
std::optional<Vector2> ReadPngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    // A file shorter than 24 bytes fails here, so the fixed offsets below stay inside the array.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (size_t i = 0; i < signature.size(); ++i) {
        if (header[i] != signature[i]) return std::nullopt;
    }
    // Bytes 8 to 11 hold the chunk's length; its type name follows at 12, the width at 16 and the
    // height at 20.
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return std::nullopt;
    // PNG stores integers with the highest byte first, so bytes 0, 0, 1, 0 give 256 whatever the
    // machine's own byte order.
    auto bigEndian = [&](size_t at) {
        return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) |
               uint32_t{header[at + 3]};
    };
    const uint32_t width = bigEndian(16);
    const uint32_t height = bigEndian(20);
    if (width == 0 || height == 0) return std::nullopt;
    return Vector2(static_cast<float>(width), static_cast<float>(height));
}

// The number in an attribute of the root <svg> tag ("width", "height"), or the viewBox's size.
std::optional<float> SvgAttributeNumber(std::string_view tag, std::string_view name, int index = 0) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must follow white space, so searching for "width" skips "stroke-width", where a
        // hyphen comes before it.
        const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
        const size_t equals = at + name.size();
        if (!startsWord || equals >= tag.size() || tag[equals] != '=') {
            at = equals;
            continue;
        }
        const size_t open = tag.find_first_of("\"'", equals);
        // Searches for the same quote character that opened the value, so the other kind may
        // appear inside it.
        const size_t close = open == std::string_view::npos ? open : tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        // Copied into a string because strtof needs a terminating null, which a view into the tag
        // lacks.
        std::string value(tag.substr(open + 1, close - open - 1));
        const char* cursor = value.c_str();
        for (int i = 0;; ++i) {
            char* end = nullptr;
            const float number = std::strtof(cursor, &end);
            if (end == cursor) return std::nullopt;
            // Only the requested number must be finite and positive; earlier ones are merely
            // skipped. With "-8 -8 64 32", index 2 gives 64 and index 3 gives 32, despite the
            // negative origin.
            if (i == index) return std::isfinite(number) && number > 0 ? std::optional<float>(number) : std::nullopt;
            cursor = end;
            while (*cursor == ' ' || *cursor == ',') ++cursor;
        }
    }
    return std::nullopt;
}

// The size an SVG gives itself: its width and height, else its viewBox's.
std::optional<Vector2> ReadSvgSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    // A file under 4096 bytes sets the stream's fail state, so the byte count decides how much was
    // read, not the stream's status. The whole opening tag must end within this block.
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t open = head.find("<svg");
    const size_t close = open == std::string::npos ? open : head.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string_view tag = std::string_view(head).substr(open, close - open);
    auto width = SvgAttributeNumber(tag, "width");
    auto height = SvgAttributeNumber(tag, "height");
    // If either side is missing, both come from the viewBox, so the two sources are never mixed in
    // one size.
    if (!width || !height) {
        width = SvgAttributeNumber(tag, "viewBox", 2);
        height = SvgAttributeNumber(tag, "viewBox", 3);
    }
    if (!width || !height) return std::nullopt;
    return Vector2(*width, *height);
}

}  // namespace

// A zero, negative or NaN scale fails the comparison and becomes the default, which keeps the
// division in Size() valid.
Sprite::Sprite(std::string name, Vector2 pixelSize, float pixelsPerUnit, Vector2 pivot)
    : name(std::move(name)),
      pixelSize(pixelSize),
      pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : DefaultPixelsPerUnit),
      pivot(pivot) {}

// Places the pivot at the local origin. A 256 by 128 picture at 100 pixels per unit with a centred
// pivot gives x -1.28, y -0.64, width 2.56 and height 1.28.
Rect Sprite::LocalRect() const {
    const Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& resourcePath) {
    Vector2 pixelSize{PlaceholderPixels, PlaceholderPixels};
    bool sizeGiven = false;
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
            const auto width = AssetJson::ReadFloat(*json, "width");
            const auto height = AssetJson::ReadFloat(*json, "height");
            if (width && *width > 0) pixelSize.x = *width;
            if (height && *height > 0) pixelSize.y = *height;
            // One valid side is enough to override an SVG's own size; the other side then keeps
            // the placeholder's 100 pixels.
            sizeGiven = (width && *width > 0) || (height && *height > 0);
        }
    }

    if (auto svg = Resources::FindFile("Assets/" + resourcePath, ".svg")) {
        if (auto ownSize = ReadSvgSize(*svg)) {
            auto sprite = std::make_shared<Sprite>(resourcePath, sizeGiven ? pixelSize : *ownSize, pixelsPerUnit, pivot);
            sprite->pictureFile = std::move(svg);
            sprite->vector = true;
            return sprite;
        }
        // Not final: the search continues with a PNG of the same name.
        Log::Warning("The picture {0} is not a readable SVG (an <svg> tag with a width and height or a viewBox).", resourcePath);
    }

    auto file = Resources::FindFile("Assets/" + resourcePath, ".png");
    std::optional<Vector2> pictureSize = file ? ReadPngSize(*file) : std::nullopt;
    if (file && !pictureSize) {
        Log::Warning("The picture {0} is not a readable PNG; it is drawn as a placeholder.", resourcePath);
        // Dropping the path makes HasPicture() false, so an unreadable file is treated like an
        // absent one.
        file.reset();
    }
    // The PNG's own size wins over the settings, which count only when no readable PNG was found.
    auto sprite = std::make_shared<Sprite>(resourcePath, pictureSize.value_or(pixelSize), pixelsPerUnit, pivot);
    sprite->pictureFile = file;
    return sprite;
}

}  // namespace Engine
