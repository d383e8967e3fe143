/*
 * Turns a wheel of symbols and converts between wheel positions and code text. A symbol's Clicked
 * event leads through SetNextSymbol to the animated RotateWheel, which raises Moved at the end;
 * restoring a code goes through TurnsTo to the instant RotateWheel. Both advance symbolIndex,
 * which is stored unwrapped, so the front symbol is found by taking it modulo the symbol count.
 * canRotate is false during a turn, and callers check it before starting another.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbols.h"

#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbol.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"

namespace Game {

namespace {
const Engine::Vector3 WheelAxis{1, 0, 0};
}

void TempleCipherSymbols::OnStart() {
    for (const auto& symbol : symbols) {
        if (auto* own = symbol.Get()) {
            subscriptions.Add(own->Clicked.Subscribe([this](void*, const CipherSymbolEventArgs& e) { OnClicked(e); }));
        }
    }
}

void TempleCipherSymbols::OnDestroy() { subscriptions.Clear(); }

TempleCipherSymbol* TempleCipherSymbols::SymbolAt(int index) const {
    const int n = Count();
    // The double modulo keeps negative indexes in range too: with 6 symbols, 7 gives 1 and -1
    // gives 5.
    return n == 0 ? nullptr : symbols[static_cast<size_t>(((index % n) + n) % n)].Get();
}

TempleCipherSymbol* TempleCipherSymbols::CurrentSymbol() const { return SymbolAt(symbolIndex); }

void TempleCipherSymbols::DoFade(Engine::SpriteRenderer& sprite, float finalValue, float duration) {
    Engine::Tweens::Fade(sprite, finalValue, duration);
}

void TempleCipherSymbols::Show(int index, bool shown, float duration) const {
    auto* symbol = SymbolAt(index);
    if (!symbol) return;
    if (auto* collider = symbol->GetComponent<Engine::Collider2D>()) collider->SetEnabled(shown);
    if (auto* sprite = symbol->GetComponent<Engine::SpriteRenderer>()) DoFade(*sprite, shown ? 1.0f : 0.0f, duration);
}

void TempleCipherSymbols::HideSymbols() const {
    for (int i = 0; i < Count(); ++i) Show(i, false, 0);
}

void TempleCipherSymbols::OnClicked(const CipherSymbolEventArgs& e) { SetNextSymbol(e.NoOfRotations, e.IsManualRotation); }

void TempleCipherSymbols::SetNextSymbol(int noOfRotations, bool isManualRotation) {
    // A wheel without symbols has nothing to turn to.
    if (!canRotate || symbols.empty()) return;
    if (isManualRotation) {
        StartSequence(RotateWheel(noOfRotations, true));
    } else {
        RotateWheel(noOfRotations);
    }
}

Engine::Sequence TempleCipherSymbols::RotateWheel(int noOfRotations, bool isManualRotation) {
    canRotate = false;
    const int n = Count();
    // Each symbol's angle is split over n + 1 small turns, matching the inclusive loop below: 8
    // symbols give 45 degrees in 9 parts of 5, with about 0.135 seconds of waiting.
    const float step = static_cast<float>(360 / n) / static_cast<float>(n + 1);
    for (int turn = 0; turn < noOfRotations; ++turn) {
        for (int part = 0; part <= n; ++part) {
            GetTransform().Rotate(WheelAxis, -step, Engine::Space::Self);
            co_await Engine::WaitForSeconds(StepWait);
        }
        // Hiding comes first so that on a wheel with one symbol, where both indexes name the same
        // one, its collider ends up enabled.
        Show(symbolIndex, false, FadeTime);
        Show(symbolIndex + 1, true, FadeTime);
        ++symbolIndex;
    }
    // symbolIndex has already advanced, so a listener that reads CurrentSymbol gets the new
    // symbol, though CanRotate is still false.
    if (isManualRotation) Moved.Raise(this, Engine::EventArgs{});
    canRotate = true;
}

void TempleCipherSymbols::RotateWheel(int noOfRotations) {
    if (symbols.empty()) return;
    canRotate = false;
    const int n = Count();
    GetTransform().Rotate(WheelAxis, -static_cast<float>(noOfRotations * (360 / n)), Engine::Space::Self);
    symbolIndex += noOfRotations;
    const int front = ((symbolIndex % n) + n) % n;
    for (int i = 0; i < n; ++i) Show(i, i == front, 0);
    canRotate = true;
}

// Children without a symbol component are not counted. On a wheel of 6 symbols, a match on the
// fourth gives 3, a half turn; no match gives 6, a full turn that ends on the starting symbol
// again.
int TempleCipherSymbols::TurnsTo(char character) const {
    int count = 0;
    const auto& transform = GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        const auto* symbol = transform.GetChild(i).GetGameObject().GetComponent<TempleCipherSymbol>();
        if (!symbol) continue;
        if (symbol->CodeCharacter() == character) return count;
        ++count;
    }
    return count;
}

void RestoreCipherWheels(const std::vector<Engine::Handle<TempleCipherSymbols>>& wheels,
                         const std::optional<std::string>& code) {
    for (size_t i = 0; i < wheels.size(); ++i) {
        auto* wheel = wheels[i].Get();
        if (!wheel || !wheel->CanRotate()) continue;
        const bool hasCharacter = code && i < code->size();
        // Zero turns still matter: the call shows the front symbol and hides the others.
        wheel->RotateWheel(hasCharacter ? wheel->TurnsTo((*code)[i]) : 0);
    }
}

std::string DisplayedCipherCode(const std::vector<Engine::Handle<TempleCipherSymbols>>& wheels) {
    std::string code;
    for (const auto& wheel : wheels) {
        const auto* symbol = wheel.Get() ? wheel->CurrentSymbol() : nullptr;
        if (symbol) code += symbol->CodeCharacter();
    }
    return code;
}

void TempleCipherSymbols::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleCipherSymbols>("TempleCipherSymbols").Field("symbols", &TempleCipherSymbols::symbols);
}

}  // namespace Game
