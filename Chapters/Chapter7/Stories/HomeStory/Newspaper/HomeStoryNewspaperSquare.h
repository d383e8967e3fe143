#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class HomeStoryNewspaperRoot;

enum class NewspaperSquareState { IDLE = 0, SHOW = 1 };

// A paper square hiding part of the newspaper; a tap reveals its group of squares.
class HomeStoryNewspaperSquare : public Engine::Component {
public:
    // Editor fields.
    std::vector<Engine::Handle<HomeStoryNewspaperSquare>> squares;  // the group a tap reveals
    bool isFirst = false;  // shown from the start

    // Raised after a tap revealed squares (the root stores them), and at the end of a reveal
    // animation (the root checks the page).
    Engine::Event<Engine::EventArgs> Saved;
    Engine::Event<Engine::EventArgs> Completed;

    NewspaperSquareState CurrentState() const { return currentState; }
    const std::vector<Engine::Handle<HomeStoryNewspaperSquare>>& Squares() const { return squares; }

    void SetCurrentStateFromEnvironment(int state);

    // Animation events.
    void Finish();
    void PlayScratch1Sound();
    void PlayScratch2Sound();

    void OnStart() override;
    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Reveal();

    HomeStoryNewspaperRoot* controller = nullptr;
    NewspaperSquareState currentState = NewspaperSquareState::IDLE;
    bool isAnimationPlaying = false;
};

}  // namespace Game
