#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class Text;
class TypeRegistry;
}

namespace Game {

// Shows the player of a puzzle's demo scene that the puzzle is solved: when the puzzle's
// completion event is raised (a judge's PuzzleSuccessful, or the completion event of a domino
// board, empty-slot board, slide-block board or abacus), the label shows solvedText.
class PuzzleDemoSolved : public Engine::Component {
public:
    Engine::Handle<Engine::Component> puzzle;
    Engine::Handle<Engine::Text> label;
    std::string solvedText = "Solved!";

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Subscription subscription;
};

}  // namespace Game
