#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Template.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class CharacterProgressService;

// Shows a copy of a template while a character stage of the story is the current one.
class CharacterStageConditionalBehaviour : public Engine::Component {
public:
    // Editor fields.
    std::string stageKey;
    std::shared_ptr<Engine::Template> reached;

    bool ContainsChild() const { return containsChild; }

    void UnderstandInitialState();
    void DestroyChildren();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CharacterProgressService* characterProgressService = nullptr;
    Engine::Subscription progressSubscription;
    bool containsChild = false;
    bool firstRender = true;
};

}  // namespace Game
