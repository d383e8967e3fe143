#pragma once

#include "GameController/Items/TemplateLoader.h"

#include <memory>
#include <string>

namespace Engine {
class Template;
}

namespace Game {

// The scene-object template behind an item definition's opaque template handle: the game state
// asks for item pictures by path, and this loader answers with the engine's shared templates.
class ItemTemplate : public TemplateHandle {
public:
    explicit ItemTemplate(std::shared_ptr<Engine::Template> engineTemplate)
        : engineTemplate(std::move(engineTemplate)) {}

    const std::shared_ptr<Engine::Template>& Get() const { return engineTemplate; }

    // The engine template of a handle, or nullptr for nothing or a handle of another kind.
    static Engine::Template* Of(const TemplateHandle* handle);
    // Makes item definitions load their templates through the engine's asset cache.
    static void RegisterLoader();

private:
    std::shared_ptr<Engine::Template> engineTemplate;
};

}  // namespace Game
