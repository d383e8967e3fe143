#pragma once

#include "Engine/Platform/Event.h"

#include <functional>
#include <string>

namespace Engine {
class Component;
}

namespace Game {

class CheckpointService;
class PlayerProgressService;
struct Checkpoint;

// The current story's checkpoint and progress services as a scene component takes them before
// its first frame, with its subscription to CheckpointsReachedChange (ended with the binding).
class StoryProgressBinding {
public:
    // Takes the services of the story bound in GameController and subscribes `onChange`. Outside
    // a room scene there are none: a warning naming the owner, and false.
    bool Bind(const Engine::Component& owner, std::function<void()> onChange);
    void Unbind();

    PlayerProgressService* Progress() const { return playerProgressService; }
    CheckpointService* Checkpoints() const { return checkpointService; }
    // The story's checkpoint of that name; nothing when unbound or unknown (no message).
    const Checkpoint* Find(const std::string& checkpointName) const;

private:
    PlayerProgressService* playerProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    Engine::Subscription progressSubscription;
};

}  // namespace Game
