#include "GameController/Generics/JsonRecords.h"

namespace Game {

void WarnDuplicateRecord(const std::string& id, std::string_view fileName) {
    Engine::Log::Warning("Two records with ID '{0}' in '{1}': the first is kept.", id, fileName);
}

std::vector<std::string> ReadStringList(const Engine::Json& object, std::string_view key) {
    std::vector<std::string> values;
    auto it = object.find(std::string(key));
    if (it == object.end() || !it->is_array()) return values;
    for (const auto& item : *it) {
        if (item.is_string()) values.push_back(item.get<std::string>());
    }
    return values;
}

std::string ReadOptionalString(const Engine::Json& object, std::string_view key) {
    auto it = object.find(std::string(key));
    if (it == object.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

}  // namespace Game
