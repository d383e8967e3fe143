#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class EnvironmentStorage;
class SoundManager;

// One symbol of a padlock ring.
class HomePadlockSymbol : public Engine::Component {
public:
    // The character it shows (its first character counts).
    std::string symbol;

    char Symbol() const { return symbol.empty() ? '\0' : symbol.front(); }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// One number ring of the padlock: it follows the pointer around its centre, and on release
// settles on the nearest symbol, whose index it keeps in the story's storage.
class HomePadlockBlockRotation : public Engine::Component {
public:
    static constexpr const char* KeyPrefix = "Home_Padlock_Rotation_";

    // Editor fields.
    std::vector<Engine::Handle<HomePadlockSymbol>> symbols;
    float snapParameter = 10;  // steps of the settling turn
    int currentSymbolIndex = 0;  // must match the ring's authored rotation
    Engine::Handle<SoundManager> snapSound;  // may be empty

    // Raised after every release (the index is already saved).
    Engine::Event<Engine::EventArgs> Rotated;

    // The symbol shown; nullptr for a ring without symbols.
    HomePadlockSymbol* GetCurrentSymbol() const;
    int CurrentSymbolIndex() const { return currentSymbolIndex; }
    // A ring without symbols takes no part in the code.
    bool HasSymbols() const { return !symbols.empty(); }
    const std::string& Key() const { return key; }

    void PlaySound();
    void SetCurrentSymbolIndexToEnvironment();

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence SnapSymbol(float degreesToSnap, bool clockwise);
    // The ring's angle about the screen axis, in [0, 360).
    float Angle() const;
    void SetAngle(float degrees);
    // The pointer's angle seen from the ring's centre on the screen (none without a camera).
    std::optional<float> PointerAngle() const;
    void RestoreFromEnvironment();

    EnvironmentStorage* environment = nullptr;
    std::string key = KeyPrefix;
    float angleBetweenSymbols = 0;
    float initialAngle = 0;
    bool shouldSnap = false;
    bool turning = false;
    Engine::SequenceHandle snapping;
};

}  // namespace Game
