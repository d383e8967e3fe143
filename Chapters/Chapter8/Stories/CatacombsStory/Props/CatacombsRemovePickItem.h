#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsPropServices.h"
#include "Engine/Core/Component.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Takes a configured item out of the inventory when its scene first starts in a story save (the
// lock-pick goes into the lock), and never again: "DONE" is stored under "Remove Pick Item"
// whether the item was owned or not. It sits in the scene itself, never in a buffered state.
class CatacombsRemovePickItem : public Engine::Component {
public:
    static constexpr const char* key = "Remove Pick Item";
    static constexpr const char* DoneMarker = "DONE";

    std::string itemName;

    void RemoveItem();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CatacombsPropServices services;
};

}  // namespace Game
