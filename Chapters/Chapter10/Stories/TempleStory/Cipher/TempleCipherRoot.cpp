/*
 * Keeps the code shown on the cipher wheels in the story's environment storage and puts it back
 * when a scene starts. A wheel's Moved event leads to OnMoved, which reads the front characters of
 * the wheels and writes them as one string; on start that string is handed back to the wheels, one
 * character each. Both components read the same key, so the second shows what the first wrote.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherRoot.h"

#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbols.h"
#include "Engine/Core/TypeRegistry.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

namespace {

std::optional<std::string> StoredCode(const std::string& key) {
    return StoredValue::Text(GameController::Instance().EnvironmentStorage(), key);
}

}  // namespace

void TempleCipherRoot::OnStart() {
    // Restoring turns the wheels onward from where they stand, so it gives the stored code only on
    // wheels still at their first symbol. These instant turns raise no Moved, so nothing is
    // written back.
    LoadProgress();
    for (const auto& cipher : ciphers) {
        if (auto* wheel = cipher.Get()) {
            subscriptions.Add(wheel->Moved.Subscribe([this](void*, const Engine::EventArgs&) { OnMoved(); }));
        }
    }
}

void TempleCipherRoot::OnDestroy() { subscriptions.Clear(); }

void TempleCipherRoot::LoadProgress() const { RestoreCipherWheels(ciphers, StoredCode(ENV_KEY)); }

void TempleCipherRoot::InitializeSymbols() const {
    for (const auto& cipher : ciphers) {
        if (const auto* wheel = cipher.Get()) wheel->HideSymbols();
    }
}

void TempleCipherRoot::OnMoved() const {
    if (auto* storage = GameController::Instance().EnvironmentStorage()) storage->Set(ENV_KEY, DisplayedCipherCode(ciphers));
}

void TempleCipherRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleCipherRoot>("TempleCipherRoot")
        .Field("correctCode", &TempleCipherRoot::correctCode)
        .Field("ciphers", &TempleCipherRoot::ciphers)
        .Method("InitializeSymbols", &TempleCipherRoot::InitializeSymbols);
}

void TempleCipherEnv::OnStart() { LoadProgress(); }

void TempleCipherEnv::LoadProgress() const { RestoreCipherWheels(ciphers, StoredCode(ENV_KEY)); }

void TempleCipherEnv::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleCipherEnv>("TempleCipherEnv").Field("ciphers", &TempleCipherEnv::ciphers);
}

}  // namespace Game
