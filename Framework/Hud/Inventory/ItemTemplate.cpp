/*
 * Connects the game state's template loading to the engine: a path is loaded as an engine
 * template, wrapped in a handle, and unwrapped again by Of.
 */
#include "Framework/Hud/Inventory/ItemTemplate.h"

#include "Engine/Core/Template.h"

namespace Game {
namespace {

class EngineTemplateLoader : public ITemplateLoader {
public:
    std::shared_ptr<const TemplateHandle> LoadTemplate(const std::string& resourcePath) override {
        auto loaded = Engine::Template::Load(resourcePath);
        // A failed load gives no handle at all, not a handle around nothing.
        if (!loaded) return nullptr;
        return std::make_shared<ItemTemplate>(std::move(loaded));
    }
};

}  // namespace

Engine::Template* ItemTemplate::Of(const TemplateHandle* handle) {
    const auto* itemTemplate = dynamic_cast<const ItemTemplate*>(handle);
    return itemTemplate ? itemTemplate->Get().get() : nullptr;
}

void ItemTemplate::RegisterLoader() { TemplateLoader::Register(std::make_shared<EngineTemplateLoader>()); }

}  // namespace Game
