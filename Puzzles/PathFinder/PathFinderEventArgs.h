#pragma once

#include "Engine/Platform/Event.h"

namespace Engine {
class GameObject;
}

namespace Game {

// A tapped cell's number.
struct PathFinderEventArgs : Engine::EventArgs {
    int index = 0;
};

// A cell being reset, with its two flags.
struct PathFinderRefreshEventArgs : Engine::EventArgs {
    Engine::GameObject* sceneObject = nullptr;
    bool isFirstBlock = false;
    bool isLastBlock = false;
};

// A cell made tappable.
struct PathFinderNextEventArgs : Engine::EventArgs {
    Engine::GameObject* sceneObject = nullptr;
};

// A tapped cell that is neither the start nor the goal.
struct PathFinderBackEventArgs : Engine::EventArgs {
    Engine::GameObject* sceneObject = nullptr;
};

// The tapped start cell.
struct PathFinderFirstBlockEventArgs : Engine::EventArgs {
    Engine::GameObject* sceneObject = nullptr;
};

// The tapped goal cell.
struct PathFinderLastBlockEventArgs : Engine::EventArgs {
    Engine::GameObject* sceneObject = nullptr;
};

}  // namespace Game
