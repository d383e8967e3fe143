#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class HomeMosquitoMovement;
class SoundManager;
class StaticStoryText;

struct MosquitoEventArgs : Engine::EventArgs {
    explicit MosquitoEventArgs(HomeMosquitoMovement* mosquito) : Mosquito(mosquito) {}
    HomeMosquitoMovement* Mosquito;
};

// The mosquito close-up: the right item brings the frog, then each tapped mosquito is eaten by
// it (and remembered); the last one reaches the checkpoint and shows another room scene.
class HomeMosquitoCheckpoint : public Engine::Component {
public:
    static constexpr const char* DeadMarker = "DEAD";

    std::vector<Engine::Handle<HomeMosquitoMovement>> mosquitos;
    std::string checkpointNameFrog;
    std::string checkpointNameMosquito;
    std::string itemName;
    std::string sceneName;
    // May be empty.
    Engine::Handle<SoundManager> buzzSound;
    Engine::Handle<StaticStoryText> storyText;

    Engine::Event<MosquitoEventArgs> Pressed;

    void ReachMosquitosCheckpoint();

    void OnStart() override;
    void OnDestroy() override { subscriptions.Clear(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnBuzzed(HomeMosquitoMovement& mosquito);
    bool Reached(const std::string& checkpointName) const;

    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
