/*
 * Parses JSON text into a tree that remembers the written key order, then prints that tree in one
 * fixed layout. Format chooses the role of the root, and Write recurses from there, appending to a
 * single string. On the way down MemberRole derives each member's role from its parent's role and
 * its key, so KeyOrder sorts an object by where it sits, not by what it contains.
 */
#include "tools/SceneFormat/SceneFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace SceneFormat {
namespace {

using Json = nlohmann::ordered_json;

// What a JSON object stands for, which decides its key order and that of its members.
enum class Role { Plain, File, SceneObject, Overrides, Transform, Component };

// Position in these lists is the output order. Each size must match its number of names: a larger
// one would leave null pointers for KeyOrder to look up.
constexpr std::array<const char*, 2> FileKeys{"scene", "objects"};
constexpr std::array<const char*, 10> ObjectKeys{"id",        "name",       "tag",       "layer",    "active",
                                                 "template",  "transform",  "components", "overrides", "children"};
constexpr std::array<const char*, 3> TransformKeys{"position", "rotation", "scale"};
constexpr std::array<const char*, 4> ComponentKeys{"type", "add", "enabled", "fields"};

// Lists each key of the object once: the role's known keys that are present, then the rest as
// written. A Transform with keys b, scale, position gives position, scale, b.
std::vector<std::string> KeyOrder(const Json& object, Role role) {
    std::vector<std::string> keys;
    auto take = [&](const auto& first) {
        for (const char* key : first) {
            if (object.contains(key)) keys.emplace_back(key);
        }
    };
    switch (role) {
        case Role::File: take(FileKeys); break;
        case Role::SceneObject: take(ObjectKeys); break;
        case Role::Transform: take(TransformKeys); break;
        case Role::Component: take(ComponentKeys); break;
        case Role::Plain:
        case Role::Overrides: break;
    }
    for (const auto& item : object.items()) {
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end()) keys.push_back(item.key());
    }
    return keys;
}

// The role of a member's value, and of the items when the value is an array.
Role MemberRole(Role parent, const std::string& key) {
    switch (parent) {
        case Role::File:
            if (key == "objects") return Role::SceneObject;
            break;
        case Role::SceneObject:
            if (key == "children") return Role::SceneObject;
            if (key == "transform") return Role::Transform;
            if (key == "components") return Role::Component;
            if (key == "overrides") return Role::Overrides;
            break;
        // Whatever the key, the value is ordered like a scene object.
        case Role::Overrides: return Role::SceneObject;
        case Role::Plain:
        case Role::Transform:
        case Role::Component: break;
    }
    // Plain passes down to everything below, so a key such as "transform" inside "fields" triggers
    // no reordering.
    return Role::Plain;
}

std::string Scalar(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The one-line form of a short array of numbers or of a reference, if the value is one.
std::optional<std::string> Inline(const Json& value) {
    if (value.is_array() && !value.empty() &&
        std::all_of(value.begin(), value.end(), [](const Json& item) { return item.is_number(); })) {
        std::string line = "[";
        for (size_t i = 0; i < value.size(); ++i) line += (i ? ", " : "") + Scalar(value[i]);
        line += "]";
        // The width counts brackets and separators but not the indent or key: [0, 1.5, 0] is 11. A
        // longer array goes back to Write, one number per line.
        if (line.size() <= ShortArrayWidth) return line;
        return std::nullopt;
    }
    // The size check matters because only "ref" is printed; any other member would be lost.
    if (value.is_object() && value.size() == 1 && value.contains("ref") && value["ref"].is_string()) {
        return "{\"ref\": " + Scalar(value["ref"]) + "}";
    }
    return std::nullopt;
}

// The caller has already indented the first line and adds the comma and newline afterwards. At
// depth 1, members get four spaces and the closing bracket two.
void Write(const Json& value, Role role, int depth, std::string& out) {
    const std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
    const std::string closing(static_cast<size_t>(depth) * 2, ' ');
    if (auto line = Inline(value)) {
        out += *line;
    } else if (value.is_array()) {
        if (value.empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            out += indent;
            // Items take the array's own role.
            Write(value[i], role, depth + 1, out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += closing + "]";
    } else if (value.is_object()) {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        const std::vector<std::string> keys = KeyOrder(value, role);
        for (size_t i = 0; i < keys.size(); ++i) {
            out += indent + Scalar(Json(keys[i])) + ": ";
            Write(value.at(keys[i]), MemberRole(role, keys[i]), depth + 1, out);
            out += i + 1 < keys.size() ? ",\n" : "\n";
        }
        out += closing + "}";
    } else {
        out += Scalar(value);
    }
}

}  // namespace

std::optional<std::string> Format(std::string_view text, std::string* error) {
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
    // The checks must run in this order, since operator[] on a mutable object inserts a missing
    // key.
    const bool sceneShaped = json.is_object() && json.contains("objects") && json["objects"].is_array();
    std::string out;
    Write(json, sceneShaped ? Role::File : Role::Plain, 0, out);
    out += "\n";
    return out;
}

}  // namespace SceneFormat
