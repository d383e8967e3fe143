/*
 * Implements a lock of rotating caps that opens when each one shows its correct symbol. A cap
 * follows the pointer's angle while held; on release SnapOfRelease picks the symbol, a coroutine
 * turns the cap the rest of the way, and the index is stored and announced through Rotated. The
 * root listens to its caps, checks them all after each release and triggers the opening animation.
 * That clip calls back into FinishAnimation by its registered name, which reaches the checkpoint
 * and may change the scene.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Caps/CatacombsRotationCap.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Caps/CapSnap.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Camera.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <cmath>

namespace Game {

namespace {
constexpr float RadiansToDegrees = 57.29578f;
const Engine::Vector3 ZAxis{0, 0, 1};
}  // namespace

void CatacombsRotationCapBlock::OnStart() {
    environmentStorage = CurrentEnvironmentStorage();
    key = std::string(KeyPrefix) + GetGameObject().Name();
    // The count is a divisor below, so without a positive one usable stays false and the pointer
    // handlers return at once.
    if (noOfSymbols <= 0) {
        WarnInert(*this, "symbols");
        return;
    }
    usable = true;
    angleBetweenSymbols = 360.0f / static_cast<float>(noOfSymbols);
    // A stored text that is no number keeps the authored index; a number out of range is taken
    // round the symbols, so the cap still shows one of them.
    if (const auto stored = StoredValue::Int(environmentStorage, key, StoredRange::Index(noOfSymbols))) {
        currentSymbolIndex = *stored;
        // Symbols lie clockwise, hence the minus sign: index 3 of 8 gives -135 degrees. With
        // nothing stored, the authored rotation is left as it is.
        GetTransform().SetEulerAngles({0, 0, -angleBetweenSymbols * static_cast<float>(currentSymbolIndex)});
    }
}

float CatacombsRotationCapBlock::PointerAngle() const {
    const auto* camera = Engine::Camera::Main();
    if (!camera) return 0;
    const Engine::Vector3 centre = camera->WorldToScreenPoint(GetTransform().Position());
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    // atan2 jumps by 360 degrees where the pointer passes left of the centre, which does no harm
    // because the result is used as a rotation.
    return std::atan2(pointer.y - centre.y, pointer.x - centre.x) * RadiansToDegrees;
}

void CatacombsRotationCapBlock::OnPointerDown() {
    if (!usable) return;
    // Set on press and cleared after the snap, so IsSnapping is also true during the drag.
    shouldSnap = true;
    // Keeps the offset between pointer and cap so that the cap does not jump when grabbed. Pointer
    // at 30 and cap at 90 give -60; moving the pointer to 50 then turns the cap to 110.
    initialAngle = PointerAngle() - GetTransform().EulerAngles().z;
}

void CatacombsRotationCapBlock::OnPointerHeld() {
    if (!usable) return;
    GetTransform().SetRotation(Engine::Quaternion::AngleAxis(PointerAngle() - initialAngle, ZAxis));
}

void CatacombsRotationCapBlock::OnPointerUp() {
    if (!usable) return;
    // currentSymbolIndex must still hold the index from before the drag, since the turn is
    // measured from it.
    const CapSnap snap = SnapOfRelease(GetTransform().EulerAngles().z, currentSymbolIndex, noOfSymbols);
    StartSequence(SnapSymbol(snap.degrees, snap.clockwise));
    // The index is updated before Rotated is raised because the root's handler reads it through
    // IsInCorrectSpot. The visible turn may still be running then.
    currentSymbolIndex = snap.index;
    SetCurrentSymbolIndexToEnvironment();
    Rotated.Raise(this, Engine::EventArgs{});
}

Engine::Sequence CatacombsRotationCapBlock::SnapSymbol(float degreesToSnap, bool isPositive) {
    if (!shouldSnap) co_return;
    PlayRotateSound();
    // A scene without steps snaps in one turn rather than dividing by zero.
    const int steps = snapParameter >= 1 ? static_cast<int>(snapParameter) : 1;
    // Clockwise is negative about z, so the clockwise flag passed as isPositive flips the sign.
    // Snapping back 20 degrees in 10 steps turns -2 each time.
    const float step = (isPositive ? -degreesToSnap : degreesToSnap) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        GetTransform().Rotate(ZAxis, step, Engine::Space::Self);
        co_await Engine::WaitForSeconds(SnapStepWait);
    }
    shouldSnap = false;
}

void CatacombsRotationCapBlock::SetCurrentSymbolIndexToEnvironment() {
    if (environmentStorage) environmentStorage->Set(key, std::to_string(currentSymbolIndex));
}

void CatacombsRotationCapBlock::PlayRotateSound() { PlayIfSet(rotateSound.Get()); }

void CatacombsRotationCapBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsRotationCapBlock>("CatacombsRotationCapBlock")
        .Field("snapParameter", &CatacombsRotationCapBlock::snapParameter)
        .Field("currentSymbolIndex", &CatacombsRotationCapBlock::currentSymbolIndex)
        .Field("correctSymbolIndex", &CatacombsRotationCapBlock::correctSymbolIndex)
        .Field("noOfSymbols", &CatacombsRotationCapBlock::noOfSymbols)
        .Field("rotateSound", &CatacombsRotationCapBlock::rotateSound);
}

void CatacombsRotationCapRoot::OnStart() {
    services = CatacombsPropServices::Take();
    checkpoint = services.Find(checkpointName, *this);
    for (const auto& handle : rotations) {
        if (auto* cap = handle.Get()) {
            rotated.push_back(cap->Rotated.Subscribe([this](void*, const Engine::EventArgs&) { OnRotated(); }));
        }
    }
}

// Closes a transaction still open if the lock is destroyed before its clip reaches
// FinishAnimation.
void CatacombsRotationCapRoot::OnDestroy() {
    rotated.clear();
    animTransaction.FinishIfOpen();
}

void CatacombsRotationCapRoot::OnRotated() {
    for (const auto& handle : rotations) {
        const auto* cap = handle.Get();
        // An empty handle counts as a wrong cap and keeps the lock shut.
        if (!cap || !cap->IsInCorrectSpot()) return;
    }
    StartAnimation();
}

void CatacombsRotationCapRoot::StartAnimation() {
    // One opening at a time: a second would hold a transaction nothing finishes.
    if (animTransaction.IsOpen()) return;
    auto* animator = RequireAnimator(*this);
    // Without an animator no clip would call FinishAnimation, so no transaction is opened.
    if (!animator) return;
    animator->SetTrigger("Open");
    animTransaction.Open();
}

void CatacombsRotationCapRoot::FinishAnimation() {
    // The checkpoint is reached and the transaction closed before the scene change is requested.
    services.Reach(checkpoint);
    animTransaction.Finish();
    if (!sceneToChange.empty()) MoveToRoomScene(sceneToChange);
}

void CatacombsRotationCapRoot::PlayOpenSound() { PlayIfSet(openSound.Get()); }
void CatacombsRotationCapRoot::PlayRotateSound() { PlayIfSet(rotateSound.Get()); }

// The three methods are registered by name so that animation events can call them.
void CatacombsRotationCapRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsRotationCapRoot>("CatacombsRotationCapRoot")
        .Field("rotations", &CatacombsRotationCapRoot::rotations)
        .Field("checkpointName", &CatacombsRotationCapRoot::checkpointName)
        .Field("sceneToChange", &CatacombsRotationCapRoot::sceneToChange)
        .Field("rotateSound", &CatacombsRotationCapRoot::rotateSound)
        .Field("openSound", &CatacombsRotationCapRoot::openSound)
        .Method("FinishAnimation", &CatacombsRotationCapRoot::FinishAnimation)
        .Method("PlayOpenSound", &CatacombsRotationCapRoot::PlayOpenSound)
        .Method("PlayRotateSound", &CatacombsRotationCapRoot::PlayRotateSound);
}

}  // namespace Game
