#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace Game {

struct ChoosingTheSequenceEventArgs;

// Judges the presses of the blocks under `buttons` against `correctOrderedButtons`. A wrong press
// sinks every other block and restarts the order; pressing the last block of the order raises
// Completed (again on every further press of it).
class ChoosingTheSequenceRoot : public Engine::Component {
public:
    // The blocks in the order to press.
    std::vector<Engine::ObjectHandle> correctOrderedButtons;
    // The parent of the blocks.
    Engine::ObjectHandle buttons;
    // The block expected next.
    Engine::ObjectHandle currentButton;
    // One more than the position of currentButton in the order.
    int currentButtonIndex = 0;

    // Raised (sender: this root) on each press of the last block of the order in turn.
    Engine::Event<Engine::EventArgs> Completed;

    void OnStart() override;
    void OnDestroy() override;

    void OnPressed(void* sender, const ChoosingTheSequenceEventArgs& e);
    // Sinks every block under `buttons` except the one pressed.
    void MoveBackAll(const ChoosingTheSequenceEventArgs& e);
    void MoveBack(Engine::Transform& buttonTransform);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // Expects the first block of the order again.
    void RestartOrder();

    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
