#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class DependencyManager;
class TotemObjectDoor;
class TotemSegmentBehaviour;

// The totem: once every segment has restored itself, its segments turn one at a time; when all
// show faces of one kind the door of that kind opens, and a turn away from a match closes the
// open doors. The segments are locked while a door moves.
class TotemBehaviour : public Engine::Component {
public:
    // Editor fields.
    std::vector<Engine::Handle<TotemSegmentBehaviour>> segments;
    std::vector<Engine::Handle<TotemObjectDoor>> doors;

    void SetInteractable(bool value) const;
    bool AreSegmentsIdle() const;
    bool CheckSameType() const;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Dep_Completed();
    void Segment_Clicked(TotemSegmentBehaviour& segment) const;
    void Segment_ValueChanged();
    void Door_OnFinished() const;

    std::shared_ptr<DependencyManager> dep;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
