/*
 * Lets the player move a lens over a picture while a background layer shifts the opposite way, in
 * one form tied to a selected item and in another dragged directly. Both forms record the start
 * positions of lens and background before use, then compute every move from those starts, so
 * nothing drifts from frame to frame. A press begins the drag, holding passes the pointer through
 * MoveLens, and a release ends the drag and may put both objects back.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Mural/DesertMagnifyingGlass.h"

#include "Chapters/Chapter9/Stories/DesertStory/Mural/DesertPergament.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"

#include <algorithm>

namespace Game {

namespace {
// Turns a displacement into its share of the full distance: 1 of an end of 4 with a distance of 2
// gives 0.5. The test keeps an end of 0 from dividing by zero.
float Scaled(float displacement, float end, float distance) { return end != 0.0f ? displacement / end * distance : 0.0f; }

// Where the lens may stand: its start plus the range, each pair sorted.
Engine::Vector3 Clamped(const Engine::Vector3& wanted, const Engine::Vector3& start, const LensRange& range) {
    // Sorting the pair lets limits entered the wrong way round still work: start 10 with xMin 3
    // and xMax -1 gives the bounds 9 and 13. Depth is not limited.
    const auto clamp = [](float value, float a, float b) { return Engine::Mathf::Clamp(value, std::min(a, b), std::max(a, b)); };
    return {clamp(wanted.x, start.x + range.xMin, start.x + range.xMax), clamp(wanted.y, start.y + range.yMin, start.y + range.yMax),
            wanted.z};
}

// Moves the lens to `wanted` within its range and the background against it.
void MoveLens(Engine::GameObject& lens, Engine::GameObject* back, const Engine::Vector3& wanted, const Engine::Vector3& start,
              const Engine::Vector3& backStart, const LensRange& range) {
    // Everything below uses the clamped place, not the wanted one, so the background stops as soon
    // as the lens reaches its limit.
    const Engine::Vector3 placed = Clamped(wanted, start, range);
    lens.GetTransform().SetPosition(placed);
    if (!back) return;
    const Engine::Vector2 shift = range.BackgroundShift(placed.x - start.x, placed.y - start.y);
    // The shift is taken from the stored start, not from the current place, so repeated calls do
    // not add up. The background keeps its current z.
    back->GetTransform().SetPosition({backStart.x - shift.x, backStart.y - shift.y, back->GetTransform().Position().z});
}

void PutBack(Engine::GameObject& lens, Engine::GameObject* back, const Engine::Vector3& start, const Engine::Vector3& backStart) {
    if (back) back->GetTransform().SetPosition(backStart);
    lens.GetTransform().SetPosition(start);
}
}  // namespace

Engine::Vector2 LensRange::BackgroundShift(float dx, float dy) const {
    // The sign is put back by hand on the negative side, because dx and a negative xMin divide to
    // a positive share. With dx -2, xMin -4 and xLeftDistance 1 the share is 0.5 and h is -0.5, so
    // MoveLens moves the background 0.5 to the right.
    const float h = dx >= 0 ? Scaled(dx, xMax, xRightDistance) : -Scaled(dx, xMin, xLeftDistance);
    const float g = dy >= 0 ? Scaled(dy, yMax, yUpDistance) : -Scaled(dy, yMin, yDownDistance);
    return {h, g};
}

LensRange DesertMagnifyingGlass::Range() const {
    // The values go in by position and must follow the field order of LensRange: max before min,
    // right before left, up before down.
    return {xMax, xMin, yMax, yMin, xRightDistance, xLeftDistance, yUpDistance, yDownDistance};
}

void DesertMagnifyingGlass::OnStart() {
    services = DesertServices::Take();
    // The flag picks exactly one of the two start calls to do the setup; services are taken here
    // in both cases.
    if (!isBufferedCheckpoint) InitializeContext();
}

void DesertMagnifyingGlass::BufferedOnStart() {
    if (isBufferedCheckpoint) InitializeContext();
}

void DesertMagnifyingGlass::InitializeContext() {
    // The start is read here once and becomes the centre of the lens's range as well as the place
    // CloseLens returns it to.
    if (auto* lens = magnifyingGlass.Get()) {
        lensStart = lens->GetTransform().Position();
        lens->SetActive(false);
    }
    if (auto* back = dynamicBack.Get()) initialDynamicPos = back->GetTransform().Position();
    // Until this is set OnPointerDown ignores presses, since the stored starts would not yet hold
    // real positions.
    initialized = true;
}

void DesertMagnifyingGlass::SetIsMagnifyingSelected() {
    // The answer is kept for the whole press: holding and releasing read the stored flag, so a
    // change of selection in between has no effect on them.
    isMagnifyingSelected = services.SelectedIs(itemName);
}

void DesertMagnifyingGlass::ShowStoryText() {
    if (auto* text = storyText.Get()) text->DisplayText();
}

void DesertMagnifyingGlass::FollowPointer(Engine::GameObject& lens) {
    // The lens stands at the pointer plus a fixed mouseOffset, wherever it was before the press.
    // The range is applied to that sum, so the offset cannot push the lens past its limits.
    MoveLens(lens, dynamicBack.Get(), drag.PointerWorld(Engine::Input::PointerPosition()) + mouseOffset, lensStart,
             initialDynamicPos, Range());
}

void DesertMagnifyingGlass::CloseLens() {
    // Cleared before the lens is looked up, so the state is right even when the lens object is
    // gone.
    lensOpen = false;
    auto* lens = magnifyingGlass.Get();
    if (!lens) return;
    PutBack(*lens, dynamicBack.Get(), lensStart, initialDynamicPos);
    lens->SetActive(false);
}

void DesertMagnifyingGlass::OnPointerDown() {
    if (!initialized) return;
    SetIsMagnifyingSelected();
    auto* lens = magnifyingGlass.Get();
    if (!isMagnifyingSelected || !lens) {
        // This matters when the item is selected but the lens is missing: with the flag down, the
        // held and release handlers leave this press alone.
        isMagnifyingSelected = false;
        if (lensOpen) CloseLens();
        ShowStoryText();
        return;
    }
    lens->SetActive(true);
    lensOpen = true;
    if (!drag.Begin(GetTransform(), Engine::Input::PointerPosition())) return;
    // The lens comes to the finger at once, so a tap shows what lies under it.
    pressedAt = drag.PointerWorld(Engine::Input::PointerPosition());
    FollowPointer(*lens);
}

void DesertMagnifyingGlass::OnPointerHeld() {
    auto* lens = magnifyingGlass.Get();
    if (!isMagnifyingSelected || !lens || !drag.Active()) return;
    FollowPointer(*lens);
}

void DesertMagnifyingGlass::OnPointerUp() {
    if (!isMagnifyingSelected || !magnifyingGlass.Get()) return;
    // Only the press and release points are compared, so a finger that wanders off and comes back
    // still counts as a tap. Moving 0.2 is a tap, 0.3 is a drag. The test comes before End because
    // it asks whether the drag is active.
    const bool tapped = drag.Active() &&
        (drag.PointerWorld(Engine::Input::PointerPosition()) - pressedAt).Magnitude() <= tapDistance;
    drag.End();
    if (!tapped) CloseLens();
}

void DesertMagnifyingGlass::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertMagnifyingGlass, BufferedMonoBehaviour>("DesertMagnifyingGlass")
        .Field("dynamicBack", &DesertMagnifyingGlass::dynamicBack)
        .Field("magnifyingGlass", &DesertMagnifyingGlass::magnifyingGlass)
        .Field("xMax", &DesertMagnifyingGlass::xMax)
        .Field("xMin", &DesertMagnifyingGlass::xMin)
        .Field("yMax", &DesertMagnifyingGlass::yMax)
        .Field("yMin", &DesertMagnifyingGlass::yMin)
        .Field("xRightDistance", &DesertMagnifyingGlass::xRightDistance)
        .Field("xLeftDistance", &DesertMagnifyingGlass::xLeftDistance)
        .Field("yUpDistance", &DesertMagnifyingGlass::yUpDistance)
        .Field("yDownDistance", &DesertMagnifyingGlass::yDownDistance)
        .Field("mouseOffset", &DesertMagnifyingGlass::mouseOffset)
        .Field("isBufferedCheckpoint", &DesertMagnifyingGlass::isBufferedCheckpoint)
        .Field("storyText", &DesertMagnifyingGlass::storyText);
}

void MagnifyingGlass::OnStart() {
    // This component sits on the lens itself, so its own transform gives the start.
    lensStart = GetTransform().Position();
    if (auto* back = dynamicBack.Get()) initialDynamicPos = back->GetTransform().Position();
}

void MagnifyingGlass::OnPointerDown() { drag.Begin(GetTransform(), Engine::Input::PointerPosition()); }

void MagnifyingGlass::OnPointerHeld() {
    if (!drag.Active()) return;
    // Uses the drag's own offset where DesertMagnifyingGlass uses mouseOffset. The braces fill a
    // LensRange and depend on its field order.
    MoveLens(GetGameObject(), dynamicBack.Get(), drag.PointerWorld(Engine::Input::PointerPosition()) + drag.Offset(),
             lensStart, initialDynamicPos,
             {xMax, xMin, yMax, yMin, xRightDistance, xLeftDistance, yUpDistance, yDownDistance});
}

void MagnifyingGlass::OnPointerUp() {
    drag.End();
    // There is no tap case here: any release sends lens and background back to their starts.
    PutBack(GetGameObject(), dynamicBack.Get(), lensStart, initialDynamicPos);
}

void MagnifyingGlass::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MagnifyingGlass>("MagnifyingGlass")
        .Field("dynamicBack", &MagnifyingGlass::dynamicBack)
        .Field("xMax", &MagnifyingGlass::xMax)
        .Field("xMin", &MagnifyingGlass::xMin)
        .Field("yMax", &MagnifyingGlass::yMax)
        .Field("yMin", &MagnifyingGlass::yMin)
        .Field("xRightDistance", &MagnifyingGlass::xRightDistance)
        .Field("xLeftDistance", &MagnifyingGlass::xLeftDistance)
        .Field("yUpDistance", &MagnifyingGlass::yUpDistance)
        .Field("yDownDistance", &MagnifyingGlass::yDownDistance);
}

void RegisterMuralTypes(Engine::TypeRegistry& registry) {
    DesertPergament::RegisterType(registry);
    DesertPergamentCheckpoint::RegisterType(registry);
    DesertMagnifyingGlass::RegisterType(registry);
    MagnifyingGlass::RegisterType(registry);
}

}  // namespace Game
