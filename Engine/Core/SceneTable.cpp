/*
 * Resolves scene names to resource paths or builder functions by combining entries registered in
 * code with entries read from the table resource. Code entries and table entries stay in separate
 * maps, so rereading the table leaves registrations alone. Lookups that code entries can't answer
 * load the table first, and that load also passes on the sorting layers and user layers it lists.
 */
#include "Engine/Core/SceneTable.h"

#include "Engine/Core/Layers.h"
#include "Engine/Platform/Json.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"

namespace Engine {

void SceneTable::Register(std::string name, std::string resourcePath) {
    // A name is kept in only one of codeFiles and builders, so the later registration replaces the
    // earlier one of either kind. The erase has to precede the move, which may leave name empty.
    builders.erase(name);
    codeFiles[std::move(name)] = std::move(resourcePath);
}

void SceneTable::RegisterBuilder(std::string name, Builder build) {
    codeFiles.erase(name);
    builders[std::move(name)] = std::move(build);
}

bool SceneTable::Contains(std::string_view name) { return BuilderOf(name) || PathOf(name); }

std::optional<std::string> SceneTable::PathOf(std::string_view name) {
    // The order of the lookups is the precedence: a path registered in code wins over the table's
    // path, and a builder hides a table file of the same name.
    if (auto it = codeFiles.find(name); it != codeFiles.end()) return it->second;
    if (builders.count(std::string(name))) return std::nullopt;
    EnsureLoaded();
    if (auto it = files.find(name); it != files.end()) return it->second;
    return std::nullopt;
}

// The pointer refers to the map's own entry, so it must not be used after that name is registered
// as a file.
const SceneTable::Builder* SceneTable::BuilderOf(std::string_view name) {
    auto it = builders.find(name);
    return it == builders.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneTable::Names() {
    EnsureLoaded();
    std::vector<std::string> names;
    for (const auto& [name, path] : files) names.push_back(name);
    for (const auto& [name, path] : codeFiles) {
        if (!files.count(name)) names.push_back(name);
    }
    for (const auto& [name, build] : builders) names.push_back(name);
    return names;
}

void SceneTable::Reload() {
    loaded = false;
    files.clear();
}

void SceneTable::EnsureLoaded() {
    if (loaded) return;
    // Set before the read, so a missing or malformed table is tried and reported once, not at
    // every lookup, until Reload clears the flag.
    loaded = true;
    const std::optional<std::string> text = Resources::LoadText(TableResource);
    if (!text) return;
    const std::optional<Json> json = JsonText::Parse(*text);
    if (!json || !json->is_object()) {
        Log::Error("The scene table \"{0}\" is not a JSON object", TableResource);
        return;
    }
    if (json->contains("scenes")) {
        const Json& scenes = (*json)["scenes"];
        if (!scenes.is_object()) {
            Log::Error("The scene table \"{0}\": \"scenes\" must map scene names to scene files", TableResource);
        } else {
            for (const auto& [name, path] : scenes.items()) {
                // A bad entry is skipped on its own; the scenes after it are still read.
                if (path.is_string()) {
                    files[name] = path.get<std::string>();
                } else {
                    Log::Error("The scene table \"{0}\": the file of scene \"{1}\" must be a string", TableResource, name);
                }
            }
        }
    }
    if (json->contains("sortingLayers") && (*json)["sortingLayers"].is_array()) {
        std::vector<std::string> names;
        for (const auto& name : (*json)["sortingLayers"]) {
            if (name.is_string()) names.push_back(name.get<std::string>());
        }
        SortingLayers::Set(std::move(names));
    }
    if (json->contains("layers") && (*json)["layers"].is_array()) {
        for (const auto& name : (*json)["layers"]) {
            if (name.is_string()) Layers::Define(name.get<std::string>());
        }
    }
}

}  // namespace Engine
