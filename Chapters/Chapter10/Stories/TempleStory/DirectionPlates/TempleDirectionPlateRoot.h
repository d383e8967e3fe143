#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class TempleDirectionPlate;
struct Checkpoint;

// The chain of plates from the first one: a plate pointed at joins it; re-pointing a plate cuts
// every plate after it. The chain holding every plate reaches the checkpoint. Not stored.
class TempleDirectionPlateRoot : public BufferedMonoBehaviour {
public:
    // Editor fields.
    Engine::Handle<TempleDirectionPlate> firstPlate;
    std::vector<Engine::Handle<TempleDirectionPlate>> plates;
    std::string checkpointName;

    const std::vector<TempleDirectionPlate*>& CurrentPlates() const { return currentPlates; }

    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnRotated(TempleDirectionPlate* fromPlate, TempleDirectionPlate* targetPlate);

    std::vector<TempleDirectionPlate*> currentPlates;
    const Checkpoint* checkpoint = nullptr;
    Engine::SubscriptionBag subscriptions;
};

// A plate of the solved board, pointing at its target.
class TempleDirectionPlateSolved : public BufferedMonoBehaviour {
public:
    // Editor field.
    Engine::Handle<TempleDirectionPlateSolved> targetPlate;

    void BufferedOnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
