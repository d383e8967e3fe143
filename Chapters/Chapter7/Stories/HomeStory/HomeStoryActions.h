#pragma once

#include "Engine/Platform/Event.h"
#include "Framework/Audio/SoundManager.h"

#include <string>

namespace Engine {
class Component;
}

namespace Game {

// Small acts the Home story's behaviours share.


// Reaches the current story's checkpoint of that name; a name the story lacks is logged naming the owner.
void ReachStoryCheckpoint(const std::string& checkpointName, const Engine::Component& owner);

// Subscribes to a puzzle root's completion so that the checkpoint of that name is reached; a
// missing root is logged naming the owner (the subscription is then empty).
Engine::Subscription ReachCheckpointOnCompleted(Engine::Event<Engine::EventArgs>* completed,
                                                const std::string& checkpointName, const Engine::Component& owner);

}  // namespace Game
