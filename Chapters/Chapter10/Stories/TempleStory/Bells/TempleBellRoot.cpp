/*
 * Collects bell rings in pairs and opens the door whose rule names the pair in that order. On
 * start it subscribes to the bells, resolves the checkpoints, keeps the usable links between rules
 * and checkpoints, and sets the doors from the environment storage. After that each Dangled event
 * goes to OnDangled, which on a match opens the door, stores that under the door's object name and
 * reaches the linked checkpoints.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Bells/TempleBellRoot.h"

#include "Chapters/Chapter10/Stories/TempleStory/Bells/TempleBell.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

void TempleBellRoot::OnStart() {
    pressedBells.clear();
    for (const auto& handle : bells) {
        auto* bell = handle.Get();
        if (!bell) continue;
        subscriptions.Add(bell->Dangled.Subscribe([this](void*, const BellEventArgs& e) { OnDangled(e.bell); }));
    }
    const auto* service = GameController::Instance().CheckpointService();
    checkpoints.clear();
    // One entry is pushed for each name, whatever the lookup returns, so that checkpointIndex
    // still points at the right place.
    for (const auto& name : checkpointNames) checkpoints.push_back(FindCheckpoint(service, name, *this));
    validLinks.clear();
    for (size_t entry = 0; entry < doorCheckpoints.size(); ++entry) {
        const auto& link = doorCheckpoints[entry];
        // The check for a negative index comes before the cast, which would turn -1 into a huge
        // number. With two rules, ruleIndex 0 and 1 pass and 2 is skipped with a warning.
        const bool valid = link.ruleIndex >= 0 && static_cast<size_t>(link.ruleIndex) < rules.size() &&
                           link.checkpointIndex >= 0 && static_cast<size_t>(link.checkpointIndex) < checkpoints.size();
        if (valid) {
            validLinks.push_back(link);
        } else {
            Engine::Log::Warning(BadIndexWarning, entry, link.checkpointIndex, link.ruleIndex);
        }
    }
    LoadStateFromEnvironment();
}

void TempleBellRoot::OnDestroy() { subscriptions.Clear(); }

void TempleBellRoot::LoadStateFromEnvironment() {
    auto* storage = GameController::Instance().EnvironmentStorage();
    for (const auto& rule : rules) {
        auto* door = rule.door.Get();
        if (!door) continue;
        // The key is the object's name, so two doors with the same name would share one stored
        // state.
        const bool open = StoredValue::Has(storage, door->GetGameObject().Name());
        door->Initialize(open ? BellDoorState::OPENED : BellDoorState::CLOSED);
    }
}

void TempleBellRoot::SaveStateToEnvironment(const std::string& key) const {
    if (auto* storage = GameController::Instance().EnvironmentStorage()) storage->Set(key, OpenedMarker);
}

// The first ring only waits. The second ring settles the pair whether or not a rule matches, so
// rings A, C, B with a rule for C then B open nothing: A and C are dropped together and B starts a
// new pair. The same bell rung twice also makes a pair.
void TempleBellRoot::OnDangled(TempleBell* bell) {
    pressedBells.push_back(bell);
    if (pressedBells.size() < 2) return;
    for (size_t i = 0; i < rules.size(); ++i) {
        const auto& rule = rules[i];
        // Both places must match, so a rule for A then B doesn't answer to B then A.
        if (rule.firstBell.Get() != pressedBells[0] || rule.secondBell.Get() != pressedBells[1]) continue;
        if (auto* door = rule.door.Get()) {
            door->OpenDoor();
            SaveStateToEnvironment(door->GetGameObject().Name());
        }
        // The pair is emptied before the checkpoints are reached, so the next ring starts afresh.
        // Both steps happen even if the rule has no door.
        pressedBells.clear();
        ReachRuleCheckpoints(i);
        return;
    }
    pressedBells.clear();
}

// Several links may name the same rule, and each of their checkpoints is reached. The indices were
// checked in OnStart, so they can be used here directly.
void TempleBellRoot::ReachRuleCheckpoints(size_t ruleIndex) {
    for (const auto& link : validLinks) {
        if (static_cast<size_t>(link.ruleIndex) == ruleIndex) ReachStoryCheckpoint(checkpoints[static_cast<size_t>(link.checkpointIndex)]);
    }
}

void TempleBellRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<BellDoor>()
        .Field("door", &BellDoor::door)
        .Field("firstBell", &BellDoor::firstBell)
        .Field("secondBell", &BellDoor::secondBell);
    registry.RegisterRecord<BellDoorCheckpoint>()
        .Field("checkpointIndex", &BellDoorCheckpoint::checkpointIndex)
        .Field("ruleIndex", &BellDoorCheckpoint::ruleIndex);
    registry.Register<TempleBellRoot>("TempleBellRoot")
        .Field("bells", &TempleBellRoot::bells)
        .Field("rules", &TempleBellRoot::rules)
        .Field("checkpointNames", &TempleBellRoot::checkpointNames)
        .Field("doorCheckpoints", &TempleBellRoot::doorCheckpoints);
}

}  // namespace Game
