#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class Material;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;
class PlayerProgressService;
class SoundManager;

// Instruction pictures (a recipe, a poster) that fade in the first time their checkpoint is
// reached and are shown at once on every later visit.
class InstructionsBehaviour : public Engine::Component {
public:
    static constexpr const char* ShownMarker = "Shown";
    static constexpr const char* VisibilityParameter = "_Value";

    struct InstructionData {
        // Empty: always shown.
        std::string checkpointName;
        // Key of its "Shown" flag.
        std::string envStorageFlagName;
        Engine::Handle<Engine::SpriteRenderer> renderer;
    };

    std::vector<InstructionData> instructions;
    float transitionTime = 0;
    // May be empty.
    Engine::Handle<SoundManager> sound;

    void Evaluate();

    void OnStart() override;
    void OnDestroy() override { progressChanged.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence FadeIn(Engine::Handle<Engine::SpriteRenderer> renderer);

    EnvironmentStorage* environment = nullptr;
    PlayerProgressService* playerProgressService = nullptr;
    Engine::Subscription progressChanged;
};

}  // namespace Game
