#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class TempleCipherSymbols;

// The wheels' stored code, under the bird house's key.
inline constexpr const char* BirdHouseCipherKey = "bird house cipher code";

// The Temple code lock: restores its wheels from the stored code and stores the code after every
// turn. It holds the answer; the check button judges.
class TempleCipherRoot : public Engine::Component {
public:
    static constexpr const char* ENV_KEY = BirdHouseCipherKey;

    // Editor fields.
    std::string correctCode;
    std::vector<Engine::Handle<TempleCipherSymbols>> ciphers;

    const std::string& CorrectCode() const { return correctCode; }
    const std::vector<Engine::Handle<TempleCipherSymbols>>& Ciphers() const { return ciphers; }

    void LoadProgress() const;
    void InitializeSymbols() const;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnMoved() const;

    Engine::SubscriptionBag subscriptions;
};

// A read-only view of the same wheels in another scene: restored from the stored code, never
// stored.
class TempleCipherEnv : public Engine::Component {
public:
    const std::string ENV_KEY = BirdHouseCipherKey;

    // Editor field.
    std::vector<Engine::Handle<TempleCipherSymbols>> ciphers;

    void LoadProgress() const;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
