#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Numbers.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

namespace Game {

EnvironmentStorage* CurrentEnvironmentStorage() { return GameController::Instance().EnvironmentStorage(); }

std::optional<int> ReadStoredInt(const EnvironmentStorage* storage, const std::string& key) {
    if (!storage) return std::nullopt;
    const auto text = storage->Get(key);
    if (!text) return std::nullopt;
    const auto value = Engine::Numbers::ParseInt(*text);
    if (!value) Engine::Log::Warning("The stored value \"{1}\" of \"{0}\" is not a whole number; it is ignored.", key, *text);
    return value;
}

bool IsStored(const EnvironmentStorage* storage, const std::string& key) {
    return storage && storage->Get(key).has_value();
}

void WarnInert(const Engine::Component& owner, const std::string& missing) {
    Engine::Log::Warning("{0} on \"{1}\" has no {2}; it does nothing.", owner.TypeName(), owner.GetGameObject().Name(),
                         missing);
}

}  // namespace Game
