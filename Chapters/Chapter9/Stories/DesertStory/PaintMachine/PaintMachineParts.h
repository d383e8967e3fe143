#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/TimedPressButton.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class PaintMachineControllerBehaviour;
class SoundManager;
struct FilterButtonData;

enum class PaintCanvasState { CLOSED = 0, EXTENDING = 1, OPEN = 2, RETRACTING = 3, PAINTING = 4 };
enum class PaintFilterState { CLOSED = 0, EXTENDING = 1, OPEN = 2, RETRACTING = 3 };

namespace PaintSlide {
// The quadratic ease-in-out of the machine's slides.
float EaseInOut(float t);
}  // namespace PaintSlide

// One layer on the canvas: the stencil's colour sprite and the colour it was painted in.
struct PaintedLayer {
    std::shared_ptr<Engine::Sprite> sprite;
    Engine::Color color;
};

// The canvas: it slides down (extends) to be painted on and up (retracts) to be cleared or
// closed, and paints one layer per request through its painting animation.
class PaintCanvasBehaviour : public Engine::Component {
public:
    static constexpr const char* LoadedGroup = "CanvasLoaded";

    Engine::Handle<PaintMachineControllerBehaviour> controller;
    float retractedDelta = 5;
    float transitionTime = 0.5f;
    Engine::Handle<Engine::ParticleSystem> particles;
    Engine::Handle<Engine::GameObject> spritesParent;

    // Sender: the canvas.
    Engine::Event<> StartedPainting;
    Engine::Event<> FinishedPainting;

    PaintCanvasState State() const { return state; }
    const std::vector<PaintedLayer>& Layers() const { return layers; }
    float NormalizedPosition() const;
    void SetNormalizedPosition(float value);

    void Open();
    void Close();
    void ResetCanvas();
    void Paint(const FilterButtonData& filterData, const Engine::Color& color);

    // Animation events of the painting clip.
    void AddPaint();
    void FinishPainting();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Slide(bool extending, PaintCanvasState next);

    PaintCanvasState state = PaintCanvasState::CLOSED;
    std::vector<PaintedLayer> layers;
    Engine::Vector3 initialPosition;
    std::shared_ptr<Engine::Sprite> currentSprite;
    Engine::Color currentColor;
};

// The stencil slider: it slides out showing the selected stencil and swaps it by retracting,
// changing its picture and extending again.
class PaintFilterBehaviour : public Engine::Component {
public:
    static constexpr const char* LoadedGroup = "FilterLoaded";

    Engine::Handle<PaintMachineControllerBehaviour> controller;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    float retractedDelta = 5;
    float transitionTime = 0.5f;

    // Sender: the filter.
    Engine::Event<> StartedRetracting;
    Engine::Event<> Extended;

    PaintFilterState State() const { return state; }
    const FilterButtonData* SelectedFilter() const { return selectedFilter; }
    float NormalizedPosition() const;
    void SetNormalizedPosition(float value);

    void Open(const FilterButtonData& filterData);
    void ChangeFilter(const FilterButtonData& filterData);
    void Close();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Slide(bool extending, PaintFilterState next, std::shared_ptr<Engine::Sprite> nextSprite);
    void Show(const std::shared_ptr<Engine::Sprite>& sprite);

    PaintFilterState state = PaintFilterState::CLOSED;
    const FilterButtonData* selectedFilter = nullptr;
    Engine::Vector3 initialPosition;
};

// A push button of the machine (colour, stencil or reset): the timed press of the story's push
// buttons with its click sound, reporting to the machine when it starts.
class PaintButtonBehaviour : public TimedPressButton {
public:
    static constexpr const char* LoadedGroup = "ButtonsLoaded";

    Engine::Handle<PaintMachineControllerBehaviour> controller;
    Engine::Handle<SoundManager> clickSound;  // a button without one presses silently

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
