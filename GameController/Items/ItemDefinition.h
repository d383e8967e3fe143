#pragma once

#include "GameController/Generics/Repositories.h"
#include "GameController/Items/TemplateLoader.h"

#include <memory>
#include <string>

namespace Game {

// One item of a story's items data.
struct ItemDefinition : IHasID<> {
    ItemDefinition() = default;
    ItemDefinition(std::string name, std::string resourcePath)
        : Name(std::move(name)), ResourcePath(std::move(resourcePath)) {}

    std::string ID() const override { return Name; }

    // Loads the item's template (the picture object of an inventory cell) on every call;
    // nothing when the resource is missing or is not a scene-object template.
    std::shared_ptr<const TemplateHandle> GetItemTemplate() const { return TemplateLoader::Load(ResourcePath); }

    std::string Name;
    std::string ResourcePath;
};

inline bool operator==(const ItemDefinition& a, const ItemDefinition& b) { return a.Name == b.Name; }

}  // namespace Game
