#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class HomeStoryWholeGrid;
class InventoryService;

// One square of the closet's glass grid: the marker draws on it when empty, the eraser erases
// it when drawn, each through its animation.
class HomeStorySquareGrid : public Engine::Component {
public:
    static constexpr const char* MarkerItem = "Marker";
    static constexpr const char* EraserItem = "Eraser";
    static constexpr const char* RealStateWarning = "Something went wrong! Real state is: {0}";

    // Editor field: 1 drawn, 0 empty in the drawing to copy.
    int realState = 0;

    // Raised right after the state changes (the grid stores it), and at the end of the
    // animation (the grid checks the drawing).
    Engine::Event<Engine::EventArgs> Saved;
    Engine::Event<Engine::EventArgs> Click;

    int CurrentState() const { return currentState; }
    int RealState() const { return realState; }

    // The stored state: 1 shows the square drawn at once; anything else is empty.
    void SetCurrentStateFromEnvironment(int state);

    // Animation events.
    void FinishAnimation();
    void PlayWriteSound();
    void PlayEraseSound();

    void OnStart() override;
    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HomeStoryWholeGrid* controller = nullptr;
    InventoryService* inventory = nullptr;
    int currentState = 0;
    bool isPlayingAnim = false;
};

}  // namespace Game
