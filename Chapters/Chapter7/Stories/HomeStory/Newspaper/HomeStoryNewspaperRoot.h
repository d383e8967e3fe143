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

class EnvironmentStorage;
class HomeStoryNewspaperSquare;
class SoundManager;

// The newspaper page under its paper squares: it keeps which squares are shown in one stored
// list and reaches its checkpoint once every square is shown.
class HomeStoryNewspaperRoot : public Engine::Component {
public:
    static constexpr const char* SquareNotFoundWarning = "Something went wrong! Could not find square!";

    // Editor fields.
    std::string checkpointName;
    std::vector<Engine::Handle<HomeStoryNewspaperSquare>> squares;  // in storage order
    std::string key;
    Engine::Handle<SoundManager> scratch1Sound;  // may be empty
    Engine::Handle<SoundManager> scratch2Sound;  // may be empty

    void PlayScratch1Sound();
    void PlayScratch2Sound();

    void OnStart() override;
    void OnDestroy() override { subscriptions.Clear(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void StoreGroup(const HomeStoryNewspaperSquare& tapped);
    void CheckForCheckpoint();

    EnvironmentStorage* environment = nullptr;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
