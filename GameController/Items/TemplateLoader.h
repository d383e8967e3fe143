#pragma once

#include <memory>
#include <string>

namespace Game {

// A scene-object template loaded from the resources, opaque to the game state: the engine layer
// derives its own template type from it and instantiates it.
class TemplateHandle {
public:
    virtual ~TemplateHandle() = default;
};

// Loads scene-object templates by resource path. The engine layer registers one at start-up,
// so the game state never depends on the scene graph.
class ITemplateLoader {
public:
    virtual ~ITemplateLoader() = default;
    // The template at the path; nothing when the resource is missing or is another kind of asset.
    virtual std::shared_ptr<const TemplateHandle> LoadTemplate(const std::string& resourcePath) = 0;
};

// The registered template loader. With none registered every template reads as missing.
class TemplateLoader {
public:
    // Replaces the registered loader; nullptr unregisters it.
    static void Register(std::shared_ptr<ITemplateLoader> loader);
    static std::shared_ptr<const TemplateHandle> Load(const std::string& resourcePath);
};

}  // namespace Game
