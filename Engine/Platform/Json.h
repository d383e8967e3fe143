#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// JSON objects keep their keys in the order they were written, as the game's files do.
using Json = nlohmann::ordered_json;

class JsonText {
public:
    // Parses without throwing; nothing when the text is not JSON.
    static std::optional<Json> Parse(std::string_view text);
    // Indented, ASCII only: characters outside ASCII become \uXXXX escapes.
    static std::string ToIndentedAscii(const Json& json);
};

}  // namespace Engine
