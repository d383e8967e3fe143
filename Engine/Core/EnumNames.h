#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// The member names of an enumeration, registered once (TypeRegistry::RegisterEnum), so that scene
// files can name values and the game can store them by name.
template <typename E>
class EnumNames {
    static_assert(std::is_enum_v<E>);

public:
    static void Set(std::initializer_list<std::pair<std::string_view, E>> names) {
        Table().clear();
        for (const auto& [name, value] : names) Table().emplace_back(std::string(name), value);
    }
    static bool Registered() { return !Table().empty(); }

    // The name of a value; its number when the value has no name.
    static std::string ToString(E value) {
        for (const auto& [name, member] : Table()) {
            if (member == value) return name;
        }
        return std::to_string(static_cast<long long>(value));
    }
    static std::optional<E> Parse(std::string_view name) {
        for (const auto& [member, value] : Table()) {
            if (member == name) return value;
        }
        return std::nullopt;
    }

private:
    static std::vector<std::pair<std::string, E>>& Table() {
        static std::vector<std::pair<std::string, E>> table;
        return table;
    }
};

}  // namespace Engine
