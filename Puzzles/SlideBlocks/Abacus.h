#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/SlideBlocks/VelocityDragPiece.h"

#include <vector>

namespace Engine {
class GameObject;
class TypeRegistry;
}

namespace Game {

// A ball of the abacus: it slides horizontally on its row, moved by the physics while dragged;
// every release raises Completed.
class AbacusBallDrag : public VelocityDragPiece {
public:
    // Set per scene object: where this ball must stand.
    Engine::Handle<Engine::GameObject> correctPosition;

    // Sender: the ball.
    Engine::Event<Engine::EventArgs> Completed;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    Engine::Vector2 Axis() const override { return {1, 0}; }
    void OnReleased() override { Completed.Raise(this, Engine::EventArgs{}); }
};

// The abacus: after every release of any ball it raises AbacusCompleted when every ball of every
// row stands within epsilon of its correct position.
class AbacusRoot : public Engine::Component {
public:
    // Set per scene object: the rows, whose children are the balls.
    std::vector<Engine::Handle<Engine::GameObject>> wrongLines;
    float epsilon = 0.7f;

    // Sender: the root.
    Engine::Event<Engine::EventArgs> AbacusCompleted;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnBallReleased();
    std::vector<AbacusBallDrag*> Balls() const;

    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
