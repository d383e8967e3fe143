#include "Engine/Platform/Json.h"

#include <cstring>

namespace Engine {

bool JsonText::WithinLimits(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.maxBytes) return false;
    size_t depth = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        const char c = *at++;
        if (c == '"') {
            // Skip the string whole: its closing quote is the first one not escaped by an odd run
            // of backslashes. Texts are most of a data file, and memchr skips them fast.
            while (true) {
                const auto* quote = static_cast<const char*>(std::memchr(at, '"', static_cast<size_t>(end - at)));
                if (!quote) return true;
                size_t backslashes = 0;
                for (const char* back = quote; back > at && back[-1] == '\\'; --back) ++backslashes;
                at = quote + 1;
                if (backslashes % 2 == 0) break;
            }
        } else if (c == '[' || c == '{') {
            if (++depth > limits.maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

std::optional<Json> JsonText::Parse(std::string_view text, JsonLimits limits) {
    if (!WithinLimits(text, limits)) return std::nullopt;
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::string JsonText::ToIndentedAscii(const Json& json) {
    return json.dump(2, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

}  // namespace Engine
