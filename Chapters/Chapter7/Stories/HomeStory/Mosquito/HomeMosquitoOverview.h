#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

enum class MosquitoOverviewState { UP = 0, DOWN = 1 };

// A picture of a mosquito in another scene: it flies (through its animator, or bobbing by code)
// until that mosquito is eaten, and is gone afterwards.
class HomeMosquitoOverview : public Engine::Component {
public:
    std::string envKey;
    bool useAnimator = true;
    float yDistance = 0;
    float moveTime = 0;

    // Animation event: the bobbing starts from here.
    void InitializeParameters();

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    MosquitoOverviewState currentState = MosquitoOverviewState::UP;
    float elapsedTime = 0;
    Engine::Vector3 initialPosition;
    Engine::Vector3 targetPosition;
};

}  // namespace Game
