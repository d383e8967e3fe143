#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

struct CipherSymbolEventArgs;
class TempleCipherSymbol;

// One Temple cipher wheel: a drum of symbols turning about its own X axis by (360 div n) degrees
// per symbol; only the front symbol is shown and tappable. A turn made by a tap raises Moved.
class TempleCipherSymbols : public Engine::Component {
public:
    static constexpr float StepWait = 0.015f;
    static constexpr float FadeTime = 0.5f;

    // Editor field: the symbols in the order of the wheel's children.
    std::vector<Engine::Handle<TempleCipherSymbol>> symbols;

    const std::vector<Engine::Handle<TempleCipherSymbol>>& Symbols() const { return symbols; }
    bool CanRotate() const { return canRotate; }
    int SymbolIndex() const { return symbolIndex; }
    // The front symbol (nullptr for a wheel without symbols).
    TempleCipherSymbol* CurrentSymbol() const;

    Engine::Event<Engine::EventArgs> Moved;

    void OnClicked(const CipherSymbolEventArgs& e);
    void SetNextSymbol(int noOfRotations, bool isManualRotation);
    // The instant turn: no animation, nothing raised.
    void RotateWheel(int noOfRotations);
    // How many turns from the first symbol bring the symbol carrying `character` to the front
    // (the number of symbol children when none carries it).
    int TurnsTo(char character) const;
    // Hides every symbol (collider off, alpha 0).
    void HideSymbols() const;

    static void DoFade(Engine::SpriteRenderer& sprite, float finalValue, float duration);

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence RotateWheel(int noOfRotations, bool isManualRotation);
    TempleCipherSymbol* SymbolAt(int index) const;
    void Show(int index, bool shown, float duration) const;
    int Count() const { return static_cast<int>(symbols.size()); }

    bool canRotate = true;
    int symbolIndex = 0;
    Engine::SubscriptionBag subscriptions;
};

// Restores wheels from a stored code, one character per wheel in order (wheels beyond the end of
// the code show their first symbol); nothing stored shows every first symbol.
void RestoreCipherWheels(const std::vector<Engine::Handle<TempleCipherSymbols>>& wheels,
                         const std::optional<std::string>& code);

// The front characters of the wheels, in order.
std::string DisplayedCipherCode(const std::vector<Engine::Handle<TempleCipherSymbols>>& wheels);

}  // namespace Game
