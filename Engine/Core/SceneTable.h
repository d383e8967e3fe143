#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class World;

// Maps engine scene names to scene files. Read at first use from the resource "Scenes/scenes":
//     { "scenes": { "SplashScene": "Scenes/SplashScene", ... },
//       "sortingLayers": ["Background", "Default", "Foreground"],   (optional, back to front)
//       "layers": ["Puzzle", "Arrows"] }                             (optional user layers)
// Tests and tools may add scenes in code, by file or as a builder that creates the objects.
class SceneTable {
public:
    static constexpr const char* TableResource = "Scenes/scenes";

    using Builder = std::function<void(World& world)>;

    void Register(std::string name, std::string resourcePath);
    void RegisterBuilder(std::string name, Builder build);

    bool Contains(std::string_view name);
    // The scene file's resource path; nothing for unknown names and builder scenes.
    std::optional<std::string> PathOf(std::string_view name);
    const Builder* BuilderOf(std::string_view name);
    std::vector<std::string> Names();

    // Forgets what was read from the table file (it is read again at the next use).
    void Reload();

private:
    void EnsureLoaded();

    bool loaded = false;
    std::map<std::string, std::string, std::less<>> files;      // from the table file
    std::map<std::string, std::string, std::less<>> codeFiles;  // registered in code
    std::map<std::string, Builder, std::less<>> builders;
};

}  // namespace Engine
