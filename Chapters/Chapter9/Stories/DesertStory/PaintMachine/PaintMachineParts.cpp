/*
 * Implements the moving parts of the paint machine: a canvas sliding along y, a filter sliding
 * along x, and the buttons. Canvas and filter are small state machines whose public calls are
 * ignored in the wrong state, so a slide or a painting is not interrupted by another request. Each
 * slide is a coroutine that sets the next state at its end and may start the slide back. The parts
 * report to the controller's groups at start and afterwards speak to it through events.
 */
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMachineParts.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertGroups.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertMotion.h"
#include "Framework/Interaction/OneShotAnimation.h"
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMachineController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"

#include <fmt/format.h>

namespace Game {

namespace {

// Replaces the paint colour's own alpha for the spray particles; the painted layer keeps the
// original colour.
constexpr float SprayAlpha = 0.57f;
// Layer n is drawn at this order plus n, so newer paint covers older paint.
constexpr int FirstLayerOrder = 100;

// Marks this part as started in the controller's group. The part's id must match the one the
// controller passed to Initialize. Without a manager nothing is reported.
void CompleteGroup(const Engine::Handle<PaintMachineControllerBehaviour>& controller, const char* group,
                   const Engine::Component& part) {
    if (auto manager = DesertGroups::Get(controller.Get(), group, part, "paint machine"))
        manager->CompleteDependency(DesertGroups::IdOf(part));
}

// One frame-stepped slide of `duration` seconds: `apply` gets the eased progress 0..1 each step
// and 1 once the time is over.
template <typename Apply>
Engine::Sequence EasedSlide(float duration, Apply apply) {
    // This is a coroutine, so apply is taken by value and lives in its frame across the waits.
    float elapsed = 0;
    // Even a duration of 0 gives one step and one frame of waiting.
    while (elapsed <= duration) {
        apply(PaintSlide::EaseInOut(DesertMotion::Progress(elapsed, duration)));
        co_await Engine::NextFrame();
        elapsed += Engine::World::Current().DeltaTime();
    }
    // Frames rarely land on the exact end, so the target position is set explicitly.
    apply(1.f);
}

}  // namespace

// Quadratic easing from two parabola halves that meet at 0.5. For t = 0.25, u is 0.5 and the
// result 0.125; for t = 0.75, u is 1.5 and the result 0.875.
float PaintSlide::EaseInOut(float t) {
    const float u = 2 * t;
    return u < 1 ? 0.5f * u * u : -0.5f * ((u - 1) * (u - 3) - 1);
}

// ---- the canvas ----

float PaintCanvasBehaviour::NormalizedPosition() const {
    // Avoids dividing by zero when the canvas has no travel.
    if (retractedDelta == 0) return 0;
    return Engine::Mathf::Clamp01((GetTransform().Position().y - initialPosition.y) / retractedDelta);
}

// Starts from the current position so that x and z survive. With an initial y of 2 and a delta of
// 5, the value 1 puts the canvas at 7.
void PaintCanvasBehaviour::SetNormalizedPosition(float value) {
    Engine::Vector3 position = GetTransform().Position();
    position.y = initialPosition.y + retractedDelta * Engine::Mathf::Clamp01(value);
    GetTransform().SetPosition(position);
}

void PaintCanvasBehaviour::OnStart() {
    layers.clear();
    state = PaintCanvasState::CLOSED;
    // The place set in the scene is the open position. It must be stored before the next line
    // moves the canvas away, since that move is measured from it.
    initialPosition = GetTransform().Position();
    SetNormalizedPosition(1);
    // Reported last, because completing the group can lead to Open, which needs the closed state
    // and the stored position.
    CompleteGroup(controller, LoadedGroup, *this);
}

// Serves opening, closing and resetting; the next state tells them apart. Retracting towards
// EXTENDING means a reset, while retracting towards CLOSED ends with the layers kept.
Engine::Sequence PaintCanvasBehaviour::Slide(bool extending, PaintCanvasState next) {
    co_await EasedSlide(transitionTime, [this, extending](float e) { SetNormalizedPosition(extending ? 1 - e : e); });
    state = next;
    if (extending || state != PaintCanvasState::EXTENDING) co_return;
    // A reset: the layers go while the canvas is away, and it comes back empty.
    if (auto* parent = spritesParent.Get()) {
        Engine::Transform& holder = parent->GetTransform();
        for (size_t i = 0; i < holder.ChildCount(); ++i) Engine::Destroy(holder.GetChild(i).GetGameObject());
    }
    // The list must empty together with the layer objects, since the win check reads the list and
    // new layers take their number from its size.
    layers.clear();
    StartSequence(Slide(true, PaintCanvasState::OPEN));
}

void PaintCanvasBehaviour::Open() {
    if (state != PaintCanvasState::CLOSED) return;
    state = PaintCanvasState::EXTENDING;
    StartSequence(Slide(true, PaintCanvasState::OPEN));
}

void PaintCanvasBehaviour::Close() {
    if (state != PaintCanvasState::OPEN) return;
    state = PaintCanvasState::RETRACTING;
    StartSequence(Slide(false, PaintCanvasState::CLOSED));
}

// Same movement as Close, but with EXTENDING as the next state, which makes Slide clear the layers
// and bring the canvas back.
void PaintCanvasBehaviour::ResetCanvas() {
    if (state != PaintCanvasState::OPEN) return;
    state = PaintCanvasState::RETRACTING;
    StartSequence(Slide(false, PaintCanvasState::EXTENDING));
}

// Remembers shape and colour for AddPaint, which takes no arguments because the animation clip
// triggers it. The normal course is Paint, then AddPaint, then FinishPainting.
void PaintCanvasBehaviour::Paint(const FilterButtonData& filterData, const Engine::Color& color) {
    if (state != PaintCanvasState::OPEN) return;
    currentSprite = filterData.colorSprite;
    currentColor = color;
    StartedPainting.Raise(this, {});
    // Has to precede the trigger and the direct calls below, as AddPaint and FinishPainting do
    // nothing in another state.
    state = PaintCanvasState::PAINTING;
    if (auto* spray = particles.Get()) spray->SetStartColor({color.r, color.g, color.b, SprayAlpha});
    if (auto* animator = GetComponent<Engine::Animator>()) {
        animator->SetTrigger("Paint");
    } else {
        // Without its clip nothing would end the painting: the paint lands at once.
        AddPaint();
        FinishPainting();
    }
}

// Puts the remembered paint on top as a new object and records it. The painting stays in progress
// until FinishPainting.
void PaintCanvasBehaviour::AddPaint() {
    if (state != PaintCanvasState::PAINTING) return;
    // Taken before the push, so the third layer has n = 2, the name Layer2 and the sorting order
    // 102.
    const int n = static_cast<int>(layers.size());
    Engine::GameObject& layer = Engine::World::Current().CreateObject(fmt::format("Layer{}", n));
    layer.GetTransform().SetParent(spritesParent ? &spritesParent->GetTransform() : &GetTransform(), true);
    auto& renderer = layer.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(currentSprite);
    renderer.SetColor(currentColor);
    renderer.SetSortingOrder(FirstLayerOrder + n);
    renderer.SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleOutsideMask);
    layers.push_back({currentSprite, currentColor});
}

void PaintCanvasBehaviour::FinishPainting() {
    if (state != PaintCanvasState::PAINTING) return;
    // Open before the event goes out: the listener may reset or close the canvas at once, and both
    // are refused while painting.
    state = PaintCanvasState::OPEN;
    FinishedPainting.Raise(this, {});
}

// AddPaint and FinishPainting are registered by name so that the animation clip can call them;
// renaming them here would leave a painting without its end.
void PaintCanvasBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PaintCanvasBehaviour>("PaintCanvasBehaviour")
        .Field("controller", &PaintCanvasBehaviour::controller)
        .Field("retractedDelta", &PaintCanvasBehaviour::retractedDelta)
        .Field("transitionTime", &PaintCanvasBehaviour::transitionTime)
        .Field("particles", &PaintCanvasBehaviour::particles)
        .Field("spritesParent", &PaintCanvasBehaviour::spritesParent)
        .Method("AddPaint", &PaintCanvasBehaviour::AddPaint)
        .Method("FinishPainting", &PaintCanvasBehaviour::FinishPainting);
}

// ---- the filter ----

float PaintFilterBehaviour::NormalizedPosition() const {
    if (retractedDelta == 0) return 0;
    return Engine::Mathf::Clamp01((GetTransform().Position().x - initialPosition.x) / retractedDelta);
}

// Moves along x only, with 0 as the place in front of the canvas's work and 1 as retracted.
void PaintFilterBehaviour::SetNormalizedPosition(float value) {
    Engine::Vector3 position = GetTransform().Position();
    position.x = initialPosition.x + retractedDelta * Engine::Mathf::Clamp01(value);
    GetTransform().SetPosition(position);
}

// Follows the canvas's order for the same reasons: store the position, move away, then report.
void PaintFilterBehaviour::OnStart() {
    state = PaintFilterState::CLOSED;
    initialPosition = GetTransform().Position();
    SetNormalizedPosition(1);
    CompleteGroup(controller, LoadedGroup, *this);
}

void PaintFilterBehaviour::Show(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* renderer = spriteRenderer.Get()) renderer->SetSprite(sprite);
}

Engine::Sequence PaintFilterBehaviour::Slide(bool extending, PaintFilterState next,
                                             std::shared_ptr<Engine::Sprite> nextSprite) {
    // Raised on the way out only, for a stencil change as well as a close, so the controller can
    // switch the buttons off.
    if (!extending) StartedRetracting.Raise(this, {});
    co_await EasedSlide(transitionTime, [this, extending](float e) { SetNormalizedPosition(extending ? 1 - e : e); });
    if (extending) {
        // Listeners run while the state is still EXTENDING; the filter counts as open only after
        // they return.
        Extended.Raise(this, {});
        state = next;
        co_return;
    }
    // The picture is swapped while the filter is retracted. Null keeps the old picture, as when
    // closing.
    if (nextSprite) Show(nextSprite);
    state = next;
    if (state == PaintFilterState::EXTENDING) StartSequence(Slide(true, PaintFilterState::OPEN, nullptr));
}

// Keeps the address of the data, not a copy, so the entry must stay where it is for as long as it
// is selected.
void PaintFilterBehaviour::Open(const FilterButtonData& filterData) {
    if (state != PaintFilterState::CLOSED) return;
    selectedFilter = &filterData;
    Show(filterData.filterSprite);
    state = PaintFilterState::EXTENDING;
    StartSequence(Slide(true, PaintFilterState::OPEN, nullptr));
}

void PaintFilterBehaviour::ChangeFilter(const FilterButtonData& filterData) {
    if (state != PaintFilterState::OPEN) return;
    state = PaintFilterState::RETRACTING;
    // The selection changes at once but its picture only after retracting. No paint can fall in
    // between, as the controller requires an open filter.
    selectedFilter = &filterData;
    StartSequence(Slide(false, PaintFilterState::EXTENDING, filterData.filterSprite));
}

void PaintFilterBehaviour::Close() {
    if (state != PaintFilterState::OPEN) return;
    state = PaintFilterState::RETRACTING;
    StartSequence(Slide(false, PaintFilterState::CLOSED, nullptr));
}

void PaintFilterBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PaintFilterBehaviour>("PaintFilterBehaviour")
        .Field("controller", &PaintFilterBehaviour::controller)
        .Field("spriteRenderer", &PaintFilterBehaviour::spriteRenderer)
        .Field("retractedDelta", &PaintFilterBehaviour::retractedDelta)
        .Field("transitionTime", &PaintFilterBehaviour::transitionTime);
}

// ---- a button ----

void PaintButtonBehaviour::OnStart() {
    // The base class starts first, so the button is set up before it is reported as loaded.
    TimedPressButton::OnStart();
    CompleteGroup(controller, LoadedGroup, *this);
}

void PaintButtonBehaviour::OnPointerDown() {
    // Tested before the base handles the press, so the answer describes the button as it was when
    // touched. A disabled or still moving button makes no sound, but the base gets the press
    // anyway.
    if (IsInteractable && !IsPlayingAnim()) OneShotAnimation::Play(clickSound);
    TimedPressButton::OnPointerDown();
}

void PaintButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PaintButtonBehaviour, TimedPressButton>("PaintButtonBehaviour")
        .Field("controller", &PaintButtonBehaviour::controller)
        .Field("clickSound", &PaintButtonBehaviour::clickSound);
}

}  // namespace Game
