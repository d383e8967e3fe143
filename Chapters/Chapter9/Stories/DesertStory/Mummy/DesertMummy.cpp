/*
 * Runs two tap puzzles, a mummy wrapped in tapes and a set of vases, each leading to a checkpoint.
 * Tapping a tape flips its linked tapes and raises Pressed; the mummy root then judges all counted
 * tapes, and its Completed event starts the eye animation, after which FinishAnimation reaches the
 * checkpoint. Tapping a vase makes the vase root compare it with the next entry of the correct
 * order; the full order leads, one second later, to the checkpoint and a scene change.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Mummy/DesertMummy.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "Framework/Navigation/RoomSceneChange.h"

#include <algorithm>

namespace Game {

void DesertMummyTape::PlaySound() { PlayIfSet(tapeSound.Get()); }

// Flips the tapes in the linked list; the tapped tape itself changes only if it is in that list.
// The lock belongs to the tapped tape and does not stop taps on the linked ones.
void DesertMummyTape::OnPointerUp() {
    if (isAnimating) return;
    isAnimating = true;
    PlaySound();
    for (const auto& handle : tapes) {
        auto* tape = handle.Get();
        if (!tape) continue;
        // The trigger is chosen from the state before the flip: a hiding tape gets "Expose" and
        // then becomes not hiding.
        if (auto* animator = tape->GetComponent<Engine::Animator>()) animator->SetTrigger(tape->IsHiding ? "Expose" : "Hide");
        tape->IsHiding = !tape->IsHiding;
    }
    StartSequence(SetIsAnimating());
    // Must follow the loop, because the root judges the IsHiding values during this event.
    Pressed.Raise(this, {});
}

Engine::Sequence DesertMummyTape::SetIsAnimating() {
    // The lock lasts a fixed time and is not tied to the end of the tapes' animations.
    co_await Engine::WaitForSeconds(LockSeconds);
    isAnimating = false;
}

void DesertMummyTape::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertMummyTape>("DesertMummyTape")
        .Field("tapes", &DesertMummyTape::tapes)
        .Field("tapeSound", &DesertMummyTape::tapeSound)
        .Method("PlaySound", &DesertMummyTape::PlaySound);
}

// Looks only at direct children of the parent object, and reads them anew on each call. A missing
// parent gives an empty list.
std::vector<DesertMummyTape*> DesertMummyRoot::CountedTapes() const {
    std::vector<DesertMummyTape*> counted;
    const auto* parent = tapes.Get();
    if (!parent) return counted;
    const auto& transform = parent->GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        if (auto* tape = transform.GetChild(i).GetGameObject().GetComponent<DesertMummyTape>()) counted.push_back(tape);
    }
    return counted;
}

void DesertMummyRoot::OnStart() {
    if (!tapes) Engine::Log::Warning("{0} has no tapes; it judges nothing.", GetGameObject().Name());
    for (auto* tape : CountedTapes())
        subscriptions.Add(tape->Pressed.Subscribe([this](void*, const Engine::EventArgs&) { OnPressed(); }));
}

void DesertMummyRoot::OnPressed() {
    const auto counted = CountedTapes();
    // An empty list would pass this test, but a root that found no tapes at start has no
    // subscriptions that could bring it here.
    if (std::all_of(counted.begin(), counted.end(), [](const auto* tape) { return tape->IsHiding; }))
        Completed.Raise(this, {});
}

void DesertMummyRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertMummyRoot>("DesertMummyRoot").Field("tapes", &DesertMummyRoot::tapes);
}

void DesertMummyCheckpoint::OnStart() {
    services = DesertServices::Take();
    auto* root = GetComponent<DesertMummyRoot>();
    if (!root) {
        Engine::Log::Warning("{0} has no mummy root on its object; the eye stays shut.", GetGameObject().Name());
        return;
    }
    completed = root->Completed.Subscribe([this](void*, const Engine::EventArgs&) {
        if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Open Eye");
        // Completed is raised again whenever a later tap leaves all tapes hiding, so the
        // transaction is opened only if it is not open yet.
        if (!animTransaction.IsOpen()) animTransaction.Open();
    });
}

// Relies on the Completed handler having opened the transaction that is finished here.
void DesertMummyCheckpoint::FinishAnimation() {
    services.Reach(checkpointName, *this);
    animTransaction.Finish();
}

void DesertMummyCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertMummyCheckpoint>("DesertMummyCheckpoint")
        .Field("checkpointName", &DesertMummyCheckpoint::checkpointName)
        .Method("FinishAnimation", &DesertMummyCheckpoint::FinishAnimation);
}

void DesertVase::OnStart() {
    if (auto* found = RequireAnimator(*this)) animator = *found;
}

void DesertVase::OnPointerUp() {
    if (isAnimating) return;
    DesertVaseEventArgs args;
    args.vase = this;
    Pressed.Raise(this, args);
}

// Moves the vase unless it is already moving. The check is repeated here because a wrong tap moves
// every listed vase, including ones that are still busy. The vase then ignores taps until
// FinishMove clears the flag.
void DesertVase::SetAnimatorTrigger(const Engine::Handle<SoundManager>& vaseSound) {
    if (isAnimating) return;
    isAnimating = true;
    PlayIfSet(vaseSound.Get());
    if (auto* found = animator.Get()) found->SetTrigger(vaseMoving == VaseMoving::RIGHT ? "Move_Right" : "Move_Left");
}

void DesertVase::FinishMove() { isAnimating = false; }

void DesertVase::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertVase>("DesertVase")
        .Field("vaseMoving", &DesertVase::vaseMoving)
        .Method("FinishMove", &DesertVase::FinishMove);
}

void DesertVaseRoot::OnStart() {
    services = DesertServices::Take();
    if (correctOrder.empty())
        Engine::Log::Warning("{0} has no order of vases; its taps are never judged.", GetGameObject().Name());
    for (const auto& handle : vases) {
        if (auto* vase = handle.Get())
            subscriptions.Add(vase->Pressed.Subscribe([this](void*, const DesertVaseEventArgs& args) {
                if (args.vase) OnPressed(*args.vase);
            }));
    }
}

// Judges one tap against the expected vase. With the order A, B, C, tapping A moves the index to
// 1; a second A is then wrong, sets it back to 0 and moves all vases. That wrong tap does not
// count as a new first step, so A has to be tapped again.
void DesertVaseRoot::OnPressed(DesertVase& vase) {
    if (correctOrder.empty() || animTransaction.IsOpen()) return;
    if (correctOrder[static_cast<size_t>(currentIndex)].Get() == &vase) {
        ++currentIndex;
        vase.SetAnimatorTrigger(vaseSound);
        if (currentIndex == static_cast<int>(correctOrder.size())) {
            // Keeps the index inside the list for the next tap, since it has just reached the
            // list's size.
            currentIndex = 0;
            StartSequence(WaitOneSecond());
        }
        return;
    }
    currentIndex = 0;
    for (const auto& handle : vases) {
        if (auto* each = handle.Get()) each->SetAnimatorTrigger(vaseSound);
    }
}

Engine::Sequence DesertVaseRoot::WaitOneSecond() {
    // While the transaction is open OnPressed drops taps, so the order cannot be entered again
    // during the wait.
    animTransaction.Open();
    co_await Engine::WaitForSeconds(1);
    animTransaction.FinishIfOpen();
    services.Reach(checkpointName, *this);
    ChangeToRoomScene(targetSceneName, *this);
}

void DesertVaseRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertVaseRoot>("DesertVaseRoot")
        .Field("checkpointName", &DesertVaseRoot::checkpointName)
        .Field("targetSceneName", &DesertVaseRoot::targetSceneName)
        .Field("vaseSound", &DesertVaseRoot::vaseSound)
        .Field("vases", &DesertVaseRoot::vases)
        .Field("correctOrder", &DesertVaseRoot::correctOrder);
}

// Registers the enum behind DesertVase's vaseMoving field along with the components; a new
// component of either puzzle has to be added here.
void RegisterMummyTypes(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<VaseMoving>({{"LEFT", VaseMoving::LEFT}, {"RIGHT", VaseMoving::RIGHT}});
    DesertMummyTape::RegisterType(registry);
    DesertMummyRoot::RegisterType(registry);
    DesertMummyCheckpoint::RegisterType(registry);
    DesertVase::RegisterType(registry);
    DesertVaseRoot::RegisterType(registry);
}

}  // namespace Game
