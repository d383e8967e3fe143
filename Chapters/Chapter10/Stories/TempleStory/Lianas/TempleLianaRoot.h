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

class SoundManager;
class TempleLeaf;
class TempleLiana;
struct Checkpoint;

// The lianas and leaves: a liana released while every leaf is open completes the puzzle; the
// checkpoint is reached when a completed liana comes to rest.
class TempleLianaRoot : public Engine::Component {
public:
    // Editor fields.
    std::string checkpointName;
    std::vector<Engine::Handle<TempleLeaf>> leaves;
    std::vector<Engine::Handle<TempleLiana>> lianas;
    Engine::Handle<SoundManager> branchesSound;

    const std::vector<Engine::Handle<TempleLeaf>>& Leaves() const { return leaves; }
    const std::vector<Engine::Handle<TempleLiana>>& Lianas() const { return lianas; }
    bool SoundWasPlayed() const { return soundWasPlayed; }

    // Only the first call plays the branches sound.
    void PlaySound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnCompleted();

    bool soundWasPlayed = false;
    const Checkpoint* checkpoint = nullptr;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
