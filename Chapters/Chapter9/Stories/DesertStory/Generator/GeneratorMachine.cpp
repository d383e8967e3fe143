/*
 * Moves the generator's belt, rod, wheels and ropes from a single running value, and handles the
 * rat that sets them going, the lid and the door clips. Each part fetches its material in OnStart
 * and reports to its driver's dependency group; until that group completes, the driver only stores
 * the value. Once the rat's checkpoint is reached, the rat controller sets ShouldMove, and from
 * then on each update adds the frame time to the value and passes it to the parts, scaled by their
 * factors. The lid and the door sounds work independently of this chain.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Generator/GeneratorMachine.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertGroups.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

namespace {

constexpr const char* OffsetParameter = "_Offset";
constexpr const char* TilingParameter = "_Tiling";

// A part's own copy of its renderer's material; nullptr without a renderer.
template <typename R>
Engine::Material* OwnMaterial(const Engine::Handle<R>& renderer) {
    auto* found = renderer.Get();
    return found ? &found->GetMaterial() : nullptr;
}

void SetOffset(Engine::Material* material, float x) {
    // A null material is skipped, so a part with no renderer assigned still accepts values.
    if (material) material->SetVector(OffsetParameter, {x, 0, 0, 0});
}

void SetTiling(Engine::Material* material, float value) {
    if (material) material->SetFloat(TilingParameter, value);
}

void SetWheel(const Engine::Handle<Engine::GameObject>& wheel, float degrees) {
    // Sets the absolute angle instead of turning by a step, so the wheel's pose depends on the
    // running value alone and does not drift from frame to frame.
    if (auto* found = wheel.Get()) found->GetTransform().SetEulerAngles({0, 0, degrees});
}

// A moving part has its materials: it completes its driver's group.
void CompletePart(const Engine::Component& part) {
    // Call this only after the part has stored its materials: the last completion makes the driver
    // push values at once, and a material still null would miss them.
    auto* driver = part.GetComponentInParent<MovingPartsBehaviour>();
    if (auto group = DesertGroups::Get(driver, MovingPartsBehaviour::MovingPartsLoaded, part, "generator"))
        group->CompleteDependency(DesertGroups::IdOf(part));
}

}  // namespace

// Looks up one part of each kind among the children. A missing kind is left out of the ids, so the
// group does not wait for a part that will never report.
void MovingPartsBehaviour::OnStart() {
    if (auto* found = GetComponentInChildren<ConveyorBeltBehaviour>()) conveyorBelt = *found;
    if (auto* found = GetComponentInChildren<RodBehaviour>()) rodBehaviour = *found;
    if (auto* found = GetComponentInChildren<GeneratorWheelsBehaviour>()) wheelsBehaviour = *found;
    std::vector<DependencyId> parts;
    if (auto* part = conveyorBelt.Get()) parts.push_back(DesertGroups::IdOf(*part));
    if (auto* part = rodBehaviour.Get()) parts.push_back(DesertGroups::IdOf(*part));
    if (auto* part = wheelsBehaviour.Get()) parts.push_back(DesertGroups::IdOf(*part));
    movingPartsLoaded = DesertGroups::Get(this, MovingPartsLoaded, *this, "generator");
    if (!movingPartsLoaded) return;
    movingPartsLoaded->Initialize(parts);
    completed = movingPartsLoaded->Completed.Subscribe([this](void*, const Engine::EventArgs&) {
        // The flag must be set before the call, as UpdateSlaves returns early without it. The call
        // then applies a value that was set while the parts were still starting.
        loaded = true;
        UpdateSlaves();
    });
}

// Stores the value even before the parts are loaded; they catch up when the group completes.
void MovingPartsBehaviour::SetValue(float running) {
    value = running;
    UpdateSlaves();
}

// Each part gets its factor times the total running value, not a change since the last frame. At
// value 2, a conveyorBeltSpeed of 0.5 gives the belt 1, hence offsets of -1 on top and 1 at the
// bottom, and a topWheelSpeed of 90 turns the top wheel to 180 degrees.
void MovingPartsBehaviour::UpdateSlaves() {
    if (!loaded) return;
    if (auto* belt = conveyorBelt.Get()) belt->SetValue(conveyorBeltSpeed * value);
    if (auto* rod = rodBehaviour.Get()) rod->SetValue(rodSpeed * value);
    if (auto* wheels = wheelsBehaviour.Get()) {
        wheels->SetRopeValue(ropeSpeed * value);
        wheels->SetTopWheelValue(topWheelSpeed * value);
        wheels->SetBottomWheelValue(bottomWheelSpeed * value);
    }
}

void MovingPartsBehaviour::OnUpdate() {
    // Adds up the frame times: three frames of 0.02 s raise the value by 0.06. Clearing ShouldMove
    // freezes the parts in their current pose, and setting it again continues from there.
    if (ShouldMove) SetValue(value + Engine::Clock::DeltaTime());
}

// The handler captures `this`, so the subscription must end with the component.
void MovingPartsBehaviour::OnDestroy() { completed.Reset(); }

void MovingPartsBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MovingPartsBehaviour>("MovingPartsBehaviour")
        .Field("conveyorBeltSpeed", &MovingPartsBehaviour::conveyorBeltSpeed)
        .Field("rodSpeed", &MovingPartsBehaviour::rodSpeed)
        .Field("topWheelSpeed", &MovingPartsBehaviour::topWheelSpeed)
        .Field("bottomWheelSpeed", &MovingPartsBehaviour::bottomWheelSpeed)
        .Field("ropeSpeed", &MovingPartsBehaviour::ropeSpeed);
}

void ConveyorBeltBehaviour::OnStart() {
    topMat = OwnMaterial(top);
    bottomMat = OwnMaterial(bottom);
    CompletePart(*this);
}

void ConveyorBeltBehaviour::SetValue(float v) {
    SetOffset(topMat, -v);
    SetOffset(bottomMat, v);
}

void ConveyorBeltBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ConveyorBeltBehaviour>("ConveyorBeltBehaviour")
        .Field("top", &ConveyorBeltBehaviour::top)
        .Field("bottom", &ConveyorBeltBehaviour::bottom);
}

void RodBehaviour::OnStart() {
    mat = OwnMaterial(sprite);
    CompletePart(*this);
}

void RodBehaviour::SetValue(float v) { SetOffset(mat, v); }

void RodBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RodBehaviour>("RodBehaviour").Field("sprite", &RodBehaviour::sprite);
}

void GeneratorWheelsBehaviour::OnStart() {
    topMat = OwnMaterial(topLine);
    bottomMat = OwnMaterial(bottomLine);
    CompletePart(*this);
}

// Opposite signs make the two ropes run against each other, as with the two runs of the belt.
void GeneratorWheelsBehaviour::SetRopeValue(float v) {
    SetTiling(topMat, -v);
    SetTiling(bottomMat, v);
}

void GeneratorWheelsBehaviour::SetTopWheelValue(float degrees) { SetWheel(topWheel, degrees); }
void GeneratorWheelsBehaviour::SetBottomWheelValue(float degrees) { SetWheel(bottomWheel, degrees); }

void GeneratorWheelsBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<GeneratorWheelsBehaviour>("GeneratorWheelsBehaviour")
        .Field("topLine", &GeneratorWheelsBehaviour::topLine)
        .Field("bottomLine", &GeneratorWheelsBehaviour::bottomLine)
        .Field("topWheel", &GeneratorWheelsBehaviour::topWheel)
        .Field("bottomWheel", &GeneratorWheelsBehaviour::bottomWheel);
}

void RatControllerBehaviour::OnStart() {
    if (auto* found = RequireAnimator(*this)) animator = *found;
    // CheckIfDone is both the binding's callback and a direct call after a successful bind, so a
    // checkpoint that was reached earlier starts the rat at once, without waiting for a callback.
    if (story.Bind(*this, [this] { CheckIfDone(); })) CheckIfDone();
}

// Does nothing without progress or before the checkpoint. The animator and the moving parts are
// checked separately, so the machine runs even if the rat has no animator.
void RatControllerBehaviour::CheckIfDone() {
    auto* progress = story.Progress();
    if (!progress || !progress->HasReached(checkpointName)) return;
    if (auto* found = animator.Get()) found->SetTrigger(StartRunningTrigger);
    if (auto* parts = movingParts.Get()) parts->ShouldMove = true;
}

// The bound callback captures `this` and must not outlive the rat.
void RatControllerBehaviour::OnDestroy() { story.Unbind(); }

void RatControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RatControllerBehaviour>("RatControllerBehaviour")
        .Field("checkpointName", &RatControllerBehaviour::checkpointName)
        .Field("movingParts", &RatControllerBehaviour::movingParts);
}

void OpenLidSolvableBehaviour::OnStart() { services = DesertServices::Take(); }

// Acts on the press itself, without waiting for the release, and relies on the services taken in
// OnStart.
void OpenLidSolvableBehaviour::OnPointerDown() { services.Reach(checkpointName, *this); }

void OpenLidSolvableBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<OpenLidSolvableBehaviour>("OpenLidSolvableBehaviour")
        .Field("checkpointName", &OpenLidSolvableBehaviour::checkpointName);
}

void GeneratorDoorsSoundsBehaviour::StartAnimation() { animTransaction.Open(); }

void GeneratorDoorsSoundsBehaviour::FinishAnimation() { animTransaction.FinishIfOpen(); }

void GeneratorDoorsSoundsBehaviour::PlaySound() {
    if (auto* found = sound.Get()) found->PlaySound();
}

// If the doors are destroyed before their clip gets to FinishAnimation, the transaction is closed
// here; otherwise it would stay open with nothing left to finish it.
void GeneratorDoorsSoundsBehaviour::OnDestroy() { animTransaction.FinishIfOpen(); }

void GeneratorDoorsSoundsBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<GeneratorDoorsSoundsBehaviour>("GeneratorDoorsSoundsBehaviour")
        .Field("sound", &GeneratorDoorsSoundsBehaviour::sound)
        .Method("StartAnimation", &GeneratorDoorsSoundsBehaviour::StartAnimation)
        .Method("FinishAnimation", &GeneratorDoorsSoundsBehaviour::FinishAnimation)
        .Method("PlaySound", &GeneratorDoorsSoundsBehaviour::PlaySound);
}

}  // namespace Game
