/*
 * Takes a code entered with symbol buttons and reaches a checkpoint when it matches. A press
 * switches the buttons off and starts a clip; FinishPress then raises Clicked, on which the root
 * puts a copy of the prefab on the strip and records the symbol. Once as many symbols are in as
 * the code has, a sequence locks the buttons, waits, and either reaches the checkpoint or clears
 * the strip for another try. A separate component shows the box opening once and standing open
 * afterwards.
 */
#include "Chapters/Chapter9/Stories/DesertStory/SafeBox/DesertSafeBox.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"

#include <cmath>

namespace Game {

namespace {
void EnableButtons(const std::vector<DesertSafeBoxSymbol*>& buttons, bool enabled) {
    for (auto* button : buttons) {
        if (auto* collider = button->GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(enabled);
    }
}
// Finds the buttons through the world, not through a root's list, so a press also blocks buttons
// that no root has listed.
std::vector<DesertSafeBoxSymbol*> EveryButton() {
    return Engine::World::Current().FindObjectsOfType<DesertSafeBoxSymbol>();
}
// A scale of 0 has no inverse and yields 1, which avoids a division by zero.
float Inverse(float scale) { return std::fabs(scale) > 0.0f ? 1.0f / scale : 1.0f; }
}  // namespace

void DesertSafeBoxSymbol::BufferedOnStart() {
    const Engine::Transform* up = &GetTransform();
    // Stops early when the hierarchy is shallower than three levels, leaving up null.
    for (int level = 0; level < 3 && up; ++level) up = up->Parent();
    auto* found = up ? up->GetGameObject().GetComponent<DesertSafeBoxRoot>() : nullptr;
    if (found)
        root = *found;
    else
        Engine::Log::Warning("{0} finds no safe box three levels up; it enters nothing.", GetGameObject().Name());
}

void DesertSafeBoxSymbol::OnPointerUp() {
    const auto* box = root.Get();
    if (!HasStarted() || !box || isAnimating || box->AreDisabledColliders()) return;
    isAnimating = true;
    // One press at a time: the buttons stay off until FinishPress, so symbols are entered in the
    // order they were pressed.
    EnableButtons(EveryButton(), false);
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Press");
}

void DesertSafeBoxSymbol::FinishPress() {
    DesertSafeBoxEventArgs args;
    args.IntSymbol = symbol;
    args.Pressed = pressed.Get();
    // The root may start its judging sequence on this event, yet the colliders are switched on
    // again below without asking the root. During the judging delay it is therefore the
    // AreDisabledColliders() check in OnPointerUp that turns presses away.
    Clicked.Raise(this, args);
    isAnimating = false;
    EnableButtons(EveryButton(), true);
}

void DesertSafeBoxSymbol::PlaySound() {
    if (const auto* box = root.Get()) PlayIfSet(box->SymbolSound().Get());
}

void DesertSafeBoxSymbol::RegisterType(Engine::TypeRegistry& registry) {
    // Both methods are registered because the clip's animation events call them; without
    // FinishPress no symbol would be entered and the buttons would stay off.
    registry.Register<DesertSafeBoxSymbol, BufferedMonoBehaviour>("DesertSafeBoxSymbol")
        .Field("symbol", &DesertSafeBoxSymbol::symbol)
        .Field("pressed", &DesertSafeBoxSymbol::pressed)
        .Method("FinishPress", &DesertSafeBoxSymbol::FinishPress)
        .Method("PlaySound", &DesertSafeBoxSymbol::PlaySound);
}

void DesertSafeBoxRoot::BufferedOnStart() {
    services = DesertServices::Take();
    currentSymbolOrder = initialSymbolOrder;
    InitializeInputPositions();
    if (correctCode.empty())
        Engine::Log::Warning("{0} has an empty code; what is entered is never judged.", GetGameObject().Name());
    for (const auto& handle : symbols) {
        if (auto* button = handle.Get())
            subscriptions.Add(button->Clicked.Subscribe([this](void*, const DesertSafeBoxEventArgs& args) { OnCliked(args); }));
    }
}

float DesertSafeBoxRoot::MinX() const { return minPosition ? minPosition->GetTransform().LocalPosition().x : 0.0f; }

void DesertSafeBoxRoot::InitializeInputPositions() {
    if (minPosition && maxPosition) {
        const float minY = minPosition->GetTransform().Position().y;
        const float maxY = maxPosition->GetTransform().Position().y;
        if (minY != maxY) Engine::Log::Warning("Something went wrong: minPosition y {0}; maxPosition y {1}", minY, maxY);
    }
    instantiatedSymbols.clear();
    currentCode.clear();
    const float width = maxPosition ? maxPosition->GetTransform().LocalPosition().x - MinX() : 0.0f;
    // Half the width of one cell, so that symbols sit in the middle of their cells. With x from -2
    // to 2 and four symbols a cell is 1 wide and stepDistance 0.5: the first symbol goes to -1.5,
    // the next to -0.5, 0.5 and 1.5.
    stepDistance = correctCode.empty() ? 0.0f : width / static_cast<float>(correctCode.size()) * 0.5f;
    currentStep = MinX() + stepDistance;
}

void DesertSafeBoxRoot::OnCliked(const DesertSafeBoxEventArgs& args) {
    auto* strip = input.Get();
    if (!strip || !prefab) return;
    auto& entered = Engine::Instantiate(*prefab, strip, strip->GetTransform().Position() + Engine::Vector3{currentStep, 0, 0},
                                        Engine::Quaternion::Identity());
    currentSymbolOrder += 10;
    const auto stripScale = strip->GetTransform().LocalScale();
    // Cancels the strip's own scale, so a strip stretched to 2 does not double the symbol's size.
    entered.GetTransform().SetLocalScale({Inverse(stripScale.x), Inverse(stripScale.y), entered.GetTransform().LocalScale().z});
    if (auto* sprite = entered.GetComponent<Engine::SpriteRenderer>()) {
        // The order rises by 10 per symbol, from 160 for the first, so a later symbol is drawn
        // over an earlier one.
        sprite->SetSortingOrder(currentSymbolOrder);
        if (args.Pressed) sprite->SetSprite(args.Pressed->GetSprite());
    }
    instantiatedSymbols.emplace_back(&entered);
    currentCode.push_back(args.IntSymbol);
    currentStep += 2 * stepDistance;
    if (!correctCode.empty() && instantiatedSymbols.size() >= correctCode.size()) StartSequence(WhiteForTheLastSymbol(JudgeDelay));
}

bool DesertSafeBoxRoot::IsCurrentCodeCorrect() const {
    // Entries beyond the code's length are ignored. An empty code would match at once, but
    // OnCliked starts no judging for it.
    if (currentCode.size() < correctCode.size()) return false;
    for (size_t i = 0; i < correctCode.size(); ++i)
        if (currentCode[i] != correctCode[i]) return false;
    return true;
}

Engine::Sequence DesertSafeBoxRoot::WhiteForTheLastSymbol(float timeToWait) {
    EnableSymbolsColliders(false);
    areDisabledColliders = true;
    co_await Engine::WaitForSeconds(timeToWait);
    if (IsCurrentCodeCorrect()) {
        // Returns without unlocking, so nothing more can be entered once the code was right.
        services.Reach(checkpointName, *this);
        co_return;
    }
    PlayIfSet(wrongSound.Get());
    // The strip is cleared before the buttons come back, so the next press starts at the first
    // cell.
    ResetParameters();
    EnableSymbolsColliders(true);
    areDisabledColliders = false;
}

void DesertSafeBoxRoot::ResetParameters() {
    for (const auto& symbol : instantiatedSymbols) {
        if (auto* object = symbol.Get()) Engine::Destroy(*object);
    }
    instantiatedSymbols.clear();
    currentCode.clear();
    currentStep = MinX() + stepDistance;
    currentSymbolOrder = initialSymbolOrder;
}

void DesertSafeBoxRoot::EnableSymbolsColliders(bool enabled) {
    std::vector<DesertSafeBoxSymbol*> buttons;
    for (const auto& handle : symbols)
        if (auto* button = handle.Get()) buttons.push_back(button);
    EnableButtons(buttons, enabled);
}

void DesertSafeBoxRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertSafeBoxRoot, BufferedMonoBehaviour>("DesertSafeBoxRoot")
        .Field("minPosition", &DesertSafeBoxRoot::minPosition)
        .Field("maxPosition", &DesertSafeBoxRoot::maxPosition)
        .Field("input", &DesertSafeBoxRoot::input)
        .Field("symbols", &DesertSafeBoxRoot::symbols)
        .Field("correctCode", &DesertSafeBoxRoot::correctCode)
        .Field("prefab", &DesertSafeBoxRoot::prefab)
        .Field("checkpointName", &DesertSafeBoxRoot::checkpointName)
        .Field("symbolSound", &DesertSafeBoxRoot::symbolSound)
        .Field("wrongSound", &DesertSafeBoxRoot::wrongSound);
}

// A true result from Begin means the box was opened before. The done marker is written by
// SetStateToEnvironment, an animation event, so starting the clip alone does not record the
// opening.
void DesertSafeBoxEnv::StartAnimation() { oneShot.SetTrigger(oneShot.Begin(*this, envKey) ? "Idle" : "Open"); }
void DesertSafeBoxEnv::SetStateToEnvironment() { oneShot.StoreMarker(OneShotAnimation::DoneMarker); }
void DesertSafeBoxEnv::PlayPlateSound() { OneShotAnimation::Play(plateSound); }
void DesertSafeBoxEnv::PlayBlockerSound() { OneShotAnimation::Play(blockerSound); }

void DesertSafeBoxEnv::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertSafeBoxEnv, BufferedMonoBehaviour>("DesertSafeBoxEnv")
        .Field("plateSound", &DesertSafeBoxEnv::plateSound)
        .Field("blockerSound", &DesertSafeBoxEnv::blockerSound)
        .Method("SetStateToEnvironment", &DesertSafeBoxEnv::SetStateToEnvironment)
        .Method("PlayPlateSound", &DesertSafeBoxEnv::PlayPlateSound)
        .Method("PlayBlockerSound", &DesertSafeBoxEnv::PlayBlockerSound);
}

void RegisterSafeBoxTypes(Engine::TypeRegistry& registry) {
    DesertSafeBoxSymbol::RegisterType(registry);
    DesertSafeBoxRoot::RegisterType(registry);
    DesertSafeBoxEnv::RegisterType(registry);
}

}  // namespace Game
