#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Read-only game resources addressed by a path without extension under the resource root
// ("Data/Chapter7/HomeStory/checkpoints" reads Data/Chapter7/HomeStory/checkpoints.json).
class Resources {
public:
    // The text asset at the path (tried with ".json", then as given); nothing when missing.
    static std::optional<std::string> LoadText(std::string_view resourcePath);
    // The file a resource path names with the given extension (".png", ".ogg"), when it exists.
    static std::optional<std::string> FindFile(std::string_view resourcePath, std::string_view extension);

    // Test double: texts served before the disk is read, until cleared.
    static void SetOverride(std::string_view resourcePath, std::string text);
    static void ClearOverrides();
};

}  // namespace Engine
