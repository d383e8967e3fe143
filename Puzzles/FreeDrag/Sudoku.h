#pragma once

#include "Engine/Core/Handle.h"
#include "Puzzles/FreeDrag/TargetPiece.h"

#include <vector>

namespace Engine {
class GameObject;
class TypeRegistry;
}

namespace Game {

// A sudoku piece: while dragged it sits on any place (a child of staticPlaces) within epsilon
// of it, the places tested in child order from the position reached so far. Nothing is stored.
class SudokuBlock : public TargetPiece {
public:
    // Set per scene object.
    Engine::Handle<Engine::GameObject> staticPlaces;
    float epsilon = 0.25f;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    Engine::Vector3 Constrain(const Engine::Vector3& position) override;
};

// The sudoku board: logs AllPlacedMessage after a release when every piece lies within epsilon
// of one of its targets.
class SudokuRoot : public Engine::Component {
public:
    static constexpr const char* AllPlacedMessage = "We are good ...";

    std::vector<Engine::Handle<SudokuBlock>> blocks;
    float epsilon = 0.2f;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
