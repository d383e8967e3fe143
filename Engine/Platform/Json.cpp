#include "Engine/Platform/Json.h"

namespace Engine {

std::optional<Json> JsonText::Parse(std::string_view text) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::string JsonText::ToIndentedAscii(const Json& json) {
    return json.dump(2, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

}  // namespace Engine
