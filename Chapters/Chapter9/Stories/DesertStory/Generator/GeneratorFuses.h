#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/ScreenDrag.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "GameController/DependencyManager/DependencyManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class GeneratorFuseControllerBehaviour;
class SoundManager;

namespace GeneratorFuseRules {

// The slot a fuse dropped at `at` snaps into: the nearest free one within `epsilon` (the later on
// equal distances); -1 when there is none (the fuse goes back to its own slot).
int NearestFreeSlot(const std::vector<Engine::Vector3>& slots, const std::vector<bool>& occupied,
                    const Engine::Vector3& at, float epsilon);

}  // namespace GeneratorFuseRules

// A slot of the fuse board.
class GeneratorFusePositionBehaviour : public Engine::Component {
public:
    std::string positionId;

    const std::string& PositionId() const { return positionId; }
    bool IsOccupied = false;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A fuse dragged between the slots; every placement is stored under `environmentLabel`.
class GeneratorFuseBehaviour : public Engine::Component {
public:
    std::string initialPositionId;
    std::string correctPositionId;
    std::string environmentLabel;
    Engine::Vector3 minBound;
    Engine::Vector3 maxBound;
    Engine::Handle<Engine::SpriteRenderer> sprite;

    // Sender: the fuse.
    Engine::Event<> Released;
    bool IsInteractable = false;

    // The slot it starts in: the stored one, else the scene's.
    const std::string& InitialPositionId() const { return initialPositionId; }
    const std::string& SceneInitialPositionId() const { return sceneInitialPositionId; }
    const std::string& CorrectPositionId() const { return correctPositionId; }

    GeneratorFusePositionBehaviour* Position() const { return position.Get(); }
    // Frees the previous slot, moves the fuse into this one, stores its id and occupies it.
    void SetPosition(GeneratorFusePositionBehaviour& slot);

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetSortingOrder(int order) const;

    std::string sceneInitialPositionId;
    Engine::Handle<GeneratorFusePositionBehaviour> position;
    DesertServices services;
    ScreenDrag drag;
    int restingSortingOrder = 0;
};

// The fuse board: restores the fuses into their slots once every fuse and slot has started,
// snaps a released fuse, and moves on to `targetSceneName` once every fuse sits in its slot.
class GeneratorFuseControllerBehaviour : public Engine::Component {
public:
    static constexpr const char* FusesLoaded = "FusesLoaded";
    static constexpr const char* PositionsLoaded = "PositionsLoaded";

    float epsilon = 0;
    std::string checkpointName;
    std::string targetSceneName;
    // Optional.
    Engine::Handle<SoundManager> fuseSound;

    void PlayFuseSound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void UnderstandInitialState();
    // The slot of that id; when there is none or it is taken, the fuse's scene slot, else the
    // first free slot; each fallback is logged.
    GeneratorFusePositionBehaviour* RestoredSlot(const GeneratorFuseBehaviour& fuse, const std::string& id);
    GeneratorFusePositionBehaviour* Slot(const std::string& id) const;
    void Fuse_Released(GeneratorFuseBehaviour& fuse);
    void CheckWin();

    std::vector<Engine::Handle<GeneratorFuseBehaviour>> fuses;
    std::vector<Engine::Handle<GeneratorFusePositionBehaviour>> slots;  // in the order added
    std::map<std::string, Engine::Handle<GeneratorFusePositionBehaviour>> positions;
    std::shared_ptr<DependencyManager> fusesLoaded;
    std::shared_ptr<DependencyManager> positionsLoaded;
    std::unique_ptr<DependencyManager::Barrier> allLoaded;
    Engine::SubscriptionBag subscriptions;
    DesertServices services;
};

}  // namespace Game
