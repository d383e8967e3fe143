#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeSolved.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Numbers.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

namespace Game {

std::string TempleSnakeSolved::envKey() const { return KeyPrefix + GetGameObject().Name(); }

void TempleSnakeSolved::BufferedOnStart() {
    numberOfClicks = 0;
    if (auto* storage = GameController::Instance().EnvironmentStorage()) {
        if (const auto stored = storage->Get(envKey())) numberOfClicks = Engine::Numbers::ParseInt(*stored).value_or(0);
    }
    GetTransform().SetLocalEulerAngles({0, 0, degrees * static_cast<float>(numberOfClicks)});
}

void TempleSnakeSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleSnakeSolved, BufferedMonoBehaviour>("TempleSnakeSolved")
        .Field("numberOfClicks", &TempleSnakeSolved::numberOfClicks)
        .Field("degrees", &TempleSnakeSolved::degrees);
}

}  // namespace Game
