/*
 * Turns an object once at start by a stored number of equal steps. The storage key contains the
 * object's own name, so renaming the object cuts it off from its saved count.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeSolved.h"

#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeHexagon.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

std::string TempleSnakeSolved::envKey() const { return KeyPrefix + GetGameObject().Name(); }

void TempleSnakeSolved::BufferedOnStart() {
    // Overwrites whatever the registered field held before, even when the result is the fallback
    // 0.
    numberOfClicks = StoredValue::Int(GameController::Instance().EnvironmentStorage(), envKey(),
                                      StoredRange::Index(TempleSnakeHexagon::TurnsPerRound))
                         .value_or(0);
    // A count of 2 at the default 120 degrees gives 240 about z. The x and y angles are set to 0.
    GetTransform().SetLocalEulerAngles({0, 0, degrees * static_cast<float>(numberOfClicks)});
}

void TempleSnakeSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleSnakeSolved, BufferedMonoBehaviour>("TempleSnakeSolved")
        .Field("numberOfClicks", &TempleSnakeSolved::numberOfClicks)
        .Field("degrees", &TempleSnakeSolved::degrees);
}

}  // namespace Game
