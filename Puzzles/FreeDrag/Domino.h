#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/FreeDrag/TargetPiece.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class EnvironmentStorage;

// A domino piece: dragged inside a rectangle, its position stored under its object's name in
// the story's environment storage at every release ("x:y:z") and restored before its first frame.
class DominoBlock : public TargetPiece {
public:
    // Set per scene object: the rectangle (world units) the dragged piece is kept in.
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;

    const std::string& EnvKey() const { return envKey; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    Engine::Vector3 Constrain(const Engine::Vector3& position) override;
    void OnReleased() override;

private:
    void LoadSavedPosition();

    std::string envKey;
    EnvironmentStorage* environmentStorage = nullptr;
};

// The domino board: after every release, when every piece lies within epsilon of one of its
// targets, DominoCompleted is raised (again at each later release while they stay).
class DominoRoot : public Engine::Component {
public:
    std::vector<Engine::Handle<DominoBlock>> blocks;
    float epsilon = 0.4f;

    // Sender: the root.
    Engine::Event<Engine::EventArgs> DominoCompleted;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
