/*
 * Lets the player turn a padlock ring by dragging round its centre, then snaps it to a symbol.
 * Pressing records the offset between pointer and ring, holding applies it, and releasing picks
 * the new index, stores it and raises Rotated while the snap still runs. At start-up the stored
 * index is turned back into an angle. The index, not the angle, is what counts as the ring's
 * state.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Padlock/HomePadlockBlockRotation.h"

#include "Chapters/Chapter7/Stories/HomeStory/Padlock/PadlockSnap.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Camera.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

#include <cmath>
#include <numbers>

namespace Game {

namespace {
// Seconds between snap steps: ten steps take at least about 0.1 seconds.
constexpr float SnapStepWait = 0.01f;

// Brings an angle into 0 up to but not including 360: -30 gives 330 and 750 gives 30. The last
// test is for a tiny negative such as -0.000001, which rounds to exactly 360 once 360 is added.
float Normalized(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) angle += 360.0f;
    return angle >= 360.0f ? 0.0f : angle;
}
}  // namespace

void HomePadlockSymbol::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomePadlockSymbol>("HomePadlockSymbol").Field("symbol", &HomePadlockSymbol::symbol);
}

HomePadlockSymbol* HomePadlockBlockRotation::GetCurrentSymbol() const {
    // The index is also an editor field, so it may lie outside the list; the result is then null,
    // as for an empty handle.
    if (currentSymbolIndex < 0 || currentSymbolIndex >= static_cast<int>(symbols.size())) return nullptr;
    return symbols[static_cast<size_t>(currentSymbolIndex)].Get();
}

void HomePadlockBlockRotation::OnStart() {
    environment = GameController::Instance().EnvironmentStorage();
    // The object's name is part of the key, so rings need different names, and renaming one loses
    // its stored position.
    key = KeyPrefix + GetGameObject().Name();
    if (symbols.empty()) {
        Engine::Log::Warning("Padlock ring '{0}' has no symbols; it is left out.", GetGameObject().Name());
        return;
    }
    // Eight symbols give 45 degrees each. The return above avoids dividing by zero, and
    // OnPointerDown ignores an empty ring too.
    angleBetweenSymbols = 360.0f / static_cast<float>(symbols.size());
    RestoreFromEnvironment();
}

void HomePadlockBlockRotation::RestoreFromEnvironment() {
    const auto index =
        StoredValue::Int(environment, key, StoredRange::Between(0, static_cast<int64_t>(symbols.size()) - 1));
    // Without a usable index the ring keeps the editor's index and angle.
    if (!index) return;
    currentSymbolIndex = *index;
    // Higher indices lie at more negative angles: index 3 of 8 gives -135, which SetAngle turns
    // into 225.
    SetAngle(-angleBetweenSymbols * static_cast<float>(currentSymbolIndex));
}

float HomePadlockBlockRotation::Angle() const { return Normalized(GetTransform().LocalEulerAngles().z); }

void HomePadlockBlockRotation::SetAngle(float degrees) {
    auto angles = GetTransform().LocalEulerAngles();
    angles.z = Normalized(degrees);
    GetTransform().SetLocalEulerAngles(angles);
}

// Direction from the ring's centre to the pointer in degrees, from -180 to 180, measured on the
// screen. It is empty when there is no main camera.
std::optional<float> HomePadlockBlockRotation::PointerAngle() const {
    const auto* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Engine::Vector3 centre = camera->WorldToScreenPoint(GetTransform().Position());
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    return std::atan2(pointer.y - centre.y, pointer.x - centre.x) * 180.0f / std::numbers::pi_v<float>;
}

void HomePadlockBlockRotation::OnPointerDown() {
    if (symbols.empty()) return;
    const auto pointer = PointerAngle();
    if (!pointer) return;
    // Each snap step adds to the current angle, so a snap left running would push the ring away
    // from the hand.
    StopSequence(snapping);  // grabbed again mid-snap: the hand takes over from where it is
    shouldSnap = true;
    turning = true;
    // Keeping the offset stops the ring from jumping to the pointer: grabbed at 100 with the ring
    // at 30, the offset is 70, and a pointer at 120 then gives 50.
    initialAngle = *pointer - Angle();
}

void HomePadlockBlockRotation::OnPointerHeld() {
    if (!turning) return;
    if (const auto pointer = PointerAngle()) SetAngle(*pointer - initialAngle);
}

void HomePadlockBlockRotation::OnPointerUp() {
    if (!turning) return;
    turning = false;
    // The old index goes into this call, so it must be made before currentSymbolIndex is replaced.
    const PadlockSnap snap = SnapPadlockRing(Angle(), currentSymbolIndex, static_cast<int>(symbols.size()));
    snapping = StartSequence(SnapSymbol(snap.degrees, snap.clockwise));
    currentSymbolIndex = snap.newIndex;
    // The index is stored before Rotated is raised and without waiting for the snap, so listeners
    // read the new symbol and leaving mid-snap restores the ring at its final place.
    SetCurrentSymbolIndexToEnvironment();
    Rotated.Raise(this, Engine::EventArgs{});
}

Engine::Sequence HomePadlockBlockRotation::SnapSymbol(float degreesToSnap, bool clockwise) {
    if (!shouldSnap) co_return;
    PlaySound();
    const float direction = clockwise ? -1.0f : 1.0f;
    const int steps = snapParameter >= 1 ? static_cast<int>(snapParameter) : 1;
    // The turn is split evenly: 20 degrees with snapParameter 10 gives ten steps of 2, subtracted
    // when clockwise. A parameter below 1 gives one step, and a fraction is cut off.
    const float perStep = degreesToSnap / static_cast<float>(steps);
    for (int step = 0; step < steps; ++step) {
        SetAngle(Angle() + direction * perStep);
        co_await Engine::WaitForSeconds(SnapStepWait);
    }
    shouldSnap = false;
}

void HomePadlockBlockRotation::PlaySound() { PlayIfSet(snapSound.Get()); }

void HomePadlockBlockRotation::SetCurrentSymbolIndexToEnvironment() {
    // Written as decimal text, which RestoreFromEnvironment reads back as an integer.
    if (environment) environment->Set(key, std::to_string(currentSymbolIndex));
}

void HomePadlockBlockRotation::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomePadlockBlockRotation>("HomePadlockBlockRotation")
        .Field("symbols", &HomePadlockBlockRotation::symbols)
        .Field("snapParameter", &HomePadlockBlockRotation::snapParameter)
        .Field("currentSymbolIndex", &HomePadlockBlockRotation::currentSymbolIndex)
        .Field("snapSound", &HomePadlockBlockRotation::snapSound)
        .Method("PlaySound", &HomePadlockBlockRotation::PlaySound);
}

}  // namespace Game
