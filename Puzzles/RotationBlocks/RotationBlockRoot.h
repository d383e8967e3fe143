#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class RotationBlocks;

// The rotation puzzle's root: solved when every block under the input's object is back at its
// starting orientation (its count is a whole number of turns). Tested after each tap only.
class RotationBlockRoot : public Engine::Component {
public:
    Engine::Handle<RotationBlocks> blocks;

    // Raised (sender: this root) after every tap that leaves the puzzle solved.
    Engine::Event<Engine::EventArgs> Completed;

    void CheckGuessedCode();

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
