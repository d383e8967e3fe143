#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// JSON objects keep their keys in the order they were written, as the game's files do.
using Json = nlohmann::ordered_json;

// Bounds on a JSON text. Copying, writing and destroying a value recurse once per nesting
// level, so a text nested deeper than these could exhaust the stack long after it was read.
struct JsonLimits {
    size_t maxDepth;
    size_t maxBytes;
};

class JsonText {
public:
    // Any file of the game: far deeper than any shipped file nests, far shallower than the stack allows.
    static constexpr JsonLimits DefaultLimits{256, size_t(256) << 20};
    // Files the device writes and the player may damage or edit: save files and stored settings.
    static constexpr JsonLimits StoredFileLimits{64, size_t(1) << 20};

    // Parses without throwing; nothing when the text is not JSON or exceeds the limits.
    static std::optional<Json> Parse(std::string_view text, JsonLimits limits = DefaultLimits);
    // Whether the text stays within the limits (its brackets counted outside strings).
    static bool WithinLimits(std::string_view text, JsonLimits limits);
    // Indented, ASCII only: characters outside ASCII become \uXXXX escapes.
    static std::string ToIndentedAscii(const Json& json);
};

}  // namespace Engine
