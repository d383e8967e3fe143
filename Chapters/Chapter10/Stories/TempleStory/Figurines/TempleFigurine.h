#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Puzzles/Common/PointerDrag.h"

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class TempleFigurine;
class TempleFigurinePosition;
class TempleFigurineRoot;

struct FigurineEventArgs : Engine::EventArgs {
    TempleFigurine* figurine = nullptr;
};

// A figurine of the weighing row: dragged within the root's bounds, and on release handed to the
// root, which swaps it with the figurine it was dropped on or sends it back.
class TempleFigurine : public BufferedMonoBehaviour {
public:
    static constexpr int sortingOrderStep = 1000;

    // Editor fields.
    int weight = 0;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    Engine::Handle<TempleFigurinePosition> figurinePosition;

    int Weight() const { return weight; }
    TempleFigurinePosition* FigurinePosition() const { return figurinePosition.Get(); }
    void SetFigurinePosition(TempleFigurinePosition* value) { figurinePosition = value; }
    const Engine::Vector3& InitialPosition() const { return initialPosition; }
    void SetInitialPosition(const Engine::Vector3& value) { initialPosition = value; }

    Engine::Event<FigurineEventArgs> Swapped;

    void BufferedOnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetSortingOrder(int order) const;

    Engine::Vector3 initialPosition;
    OffsetDrag drag;
    int initialSortingOrder = 0;
    Engine::Handle<TempleFigurineRoot> root;
};

}  // namespace Game
