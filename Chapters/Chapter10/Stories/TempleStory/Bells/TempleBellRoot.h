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

class TempleBell;
class TempleBellDoor;
struct Checkpoint;

// One rule: the ordered pair of bells that opens a door.
struct BellDoor {
    Engine::Handle<TempleBellDoor> door;
    Engine::Handle<TempleBell> firstBell;
    Engine::Handle<TempleBell> secondBell;
};

// Which checkpoint a rule reaches (indices into the root's lists).
struct BellDoorCheckpoint {
    int checkpointIndex = 0;
    int ruleIndex = 0;
};

// The bells: rings are taken in pairs, in the order the swings end. The first rule naming the
// pair in that order opens its door for good (stored as "OPENED" under the door's object name)
// and reaches its checkpoints; a pair no rule names is forgotten.
class TempleBellRoot : public Engine::Component {
public:
    static constexpr const char* OpenedMarker = "OPENED";
    static constexpr const char* BadIndexWarning =
        "Bell rule table entry {0} names checkpoint {1} and rule {2}, which do not exist; it is skipped.";

    // Editor fields.
    std::vector<Engine::Handle<TempleBell>> bells;
    std::vector<BellDoor> rules;
    std::vector<std::string> checkpointNames;
    std::vector<BellDoorCheckpoint> doorCheckpoints;

    size_t PendingRings() const { return pressedBells.size(); }

    void LoadStateFromEnvironment();
    void SaveStateToEnvironment(const std::string& key) const;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnDangled(TempleBell* bell);
    void ReachRuleCheckpoints(size_t ruleIndex);

    std::vector<TempleBell*> pressedBells;
    std::vector<const Checkpoint*> checkpoints;
    // The entries of doorCheckpoints whose indices exist.
    std::vector<BellDoorCheckpoint> validLinks;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
