#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class TempleFireBellow;
struct Checkpoint;

// The fire and its bellows: each bellows of `bellowsOrder` in turn grows the fire one step; a
// wrong one after right steps shrinks it back by those steps and the order starts again. The
// last step reaches the checkpoint when the growth ends. Nothing is stored.
class TempleLightTheFire : public Engine::Component {
public:
    // Editor fields.
    std::vector<Engine::Handle<TempleFireBellow>> bellows;
    std::vector<Engine::Handle<TempleFireBellow>> bellowsOrder;
    Engine::Handle<Engine::GameObject> fireAnchor;
    float targetScale = 1;
    float scaleDuration = 1;
    std::string checkpointName;

    const std::vector<Engine::Handle<TempleFireBellow>>& Bellows() const { return bellows; }
    float StepScale() const;
    int CurrentBellowIndex() const { return currentBellowIndex; }
    bool IsScaling() const { return isScaling; }

    void ReachCheckpoint();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnFinished(TempleFireBellow* bellow);
    float FireScale() const;
    Engine::Sequence ScaleOverTime();

    const Checkpoint* checkpoint = nullptr;
    float initialScale = 1;
    float counter = 0;
    Engine::Vector3 toScale{1, 1, 1};
    TempleFireBellow* currentBellow = nullptr;
    int currentBellowIndex = 0;
    bool isScaling = false;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
