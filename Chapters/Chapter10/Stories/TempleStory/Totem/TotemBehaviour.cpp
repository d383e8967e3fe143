/*
 * Runs the totem puzzle through events between its segments and doors. At start it waits on a
 * dependency group until the listed segments have reported in, and only then unlocks them and
 * subscribes to their clicks and changes and to the doors' end of movement. A click turns a
 * segment if none is turning. The change that follows compares the faces and opens or closes
 * doors, with the segments locked until a door reports that it has finished.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemFaceBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemObjectDoor.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemSegmentBehaviour.h"
#include "Engine/Core/TypeRegistry.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/GameController.h"

namespace Game {

void TotemBehaviour::OnStart() {
    const auto& provider = GameController::Instance().DependencyManagerProvider();
    if (!provider) return;
    // Each segment looks up this manager through its controller handle, so the id and the group
    // name must be the same on both sides.
    dep = provider->GetManager(DependencyId::FromInstanceId(InstanceId()), TotemSegmentBehaviour::DependencyGroup);
    std::vector<DependencyId> parts;
    for (const auto& segment : segments) {
        // Empty slots are left out, since no segment could report them complete.
        if (segment.Get()) parts.push_back(DependencyId::FromInstanceId(segment->InstanceId()));
    }
    dep->Initialize(parts);
    subscriptions.Add(dep->Completed.Subscribe([this](void*, const Engine::EventArgs&) { Dep_Completed(); }));
}

// The handlers capture this, so they must not outlive the totem.
void TotemBehaviour::OnDestroy() { subscriptions.Clear(); }

void TotemBehaviour::SetInteractable(bool value) const {
    for (const auto& segment : segments) {
        if (auto* part = segment.Get()) part->IsInteractable = value;
    }
}

bool TotemBehaviour::AreSegmentsIdle() const {
    for (const auto& segment : segments) {
        if (segment.Get() && segment->State() == TotemSegmentState::ROTATING) return false;
    }
    return true;
}

// Comparing neighbours is enough: kinds 2, 2, 3 fail at the second pair. A missing segment or face
// gives false, while fewer than two segments leave no pair to compare and give true.
bool TotemBehaviour::CheckSameType() const {
    for (size_t i = 1; i < segments.size(); ++i) {
        const auto* previous = segments[i - 1].Get() ? segments[i - 1]->CurrentFace() : nullptr;
        const auto* current = segments[i].Get() ? segments[i]->CurrentFace() : nullptr;
        if (!previous || !current || previous->Type() != current->Type()) return false;
    }
    return true;
}

void TotemBehaviour::Dep_Completed() {
    SetInteractable(true);
    for (const auto& segment : segments) {
        auto* part = segment.Get();
        if (!part) continue;
        subscriptions.Add(part->ValueChanged.Subscribe([this](void*, const Engine::EventArgs&) { Segment_ValueChanged(); }));
        subscriptions.Add(part->Clicked.Subscribe([this, part](void*, const Engine::EventArgs&) { Segment_Clicked(*part); }));
    }
    for (const auto& door : doors) {
        if (auto* own = door.Get()) {
            subscriptions.Add(own->Finished.Subscribe([this](void*, const Engine::EventArgs&) { Door_OnFinished(); }));
        }
    }
}

void TotemBehaviour::Door_OnFinished() const { SetInteractable(true); }

void TotemBehaviour::Segment_Clicked(TotemSegmentBehaviour& segment) const {
    if (AreSegmentsIdle()) segment.RotateOnce();
}

void TotemBehaviour::Segment_ValueChanged() {
    if (CheckSameType()) {
        const auto* first = segments.empty() || !segments.front().Get() ? nullptr : segments.front()->CurrentFace();
        // Reached with no segments, or with a single one that shows no face, as both pass the
        // comparison.
        if (!first) return;
        for (const auto& door : doors) {
            auto* own = door.Get();
            if (!own || own->Type() != first->Type()) continue;
            // A door already open stays as it is: no opening would end to give the segments back.
            if (own->TotemDoorWrapper() == TotemDoor::OPENED) return;
            SetInteractable(false);
            own->OpenDoor();
            return;
        }
        return;
    }
    // The faces no longer match, so every open door closes. If none is open, the segments are
    // never locked and can go on turning.
    for (const auto& door : doors) {
        auto* own = door.Get();
        if (!own || own->TotemDoorWrapper() != TotemDoor::OPENED) continue;
        SetInteractable(false);
        own->CloseDoor();
    }
}

void TotemBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TotemBehaviour>("TotemBehaviour")
        .Field("segments", &TotemBehaviour::segments)
        .Field("doors", &TotemBehaviour::doors);
}

}  // namespace Game
