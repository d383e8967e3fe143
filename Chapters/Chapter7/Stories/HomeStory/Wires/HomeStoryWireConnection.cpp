/*
 * Lets wires be dragged onto terminals and reports when the terminals hold the right ones. A wire
 * copies the terminal list and drag box from the root two levels above it, then follows the
 * pointer by moving the second point of its line. On release it updates the terminals'
 * currentWire, the record that the wires and the root share, and raises Snapped if it landed on
 * its own terminal. The root then checks the terminals and raises Completed for the checkpoint
 * beside it. Two further components draw finished wires as fixed lines.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Wires/HomeStoryWireConnection.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/LineRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Puzzles/Common/PointerDrag.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
constexpr float WireDepth = -1;

Engine::Vector3 OnWirePlane(const Engine::Vector3& point) { return {point.x, point.y, WireDepth}; }

// A two-point line from the object's own place to the target's.
void DrawSolvedWire(const Engine::Component& owner, const Engine::Handle<Engine::GameObject>& target) {
    auto* line = owner.GetComponent<Engine::LineRenderer>();
    const auto* end = target.Get();
    if (!line || !end) {
        Engine::Log::Warning("Solved wire '{0}' needs a line and a target.", owner.GetGameObject().Name());
        return;
    }
    line->SetUseWorldSpace(true);
    line->SetPositionCount(2);
    line->SetPosition(0, OnWirePlane(owner.GetTransform().Position()));
    // Just the start is moved to the wire plane; the end keeps the target's own z.
    line->SetPosition(1, end->GetTransform().Position());
}
}  // namespace

void HomeStoryWireConnection::BufferedOnStart() {
    line = GetComponent<Engine::LineRenderer>();
    const auto* parent = GetTransform().Parent();
    const auto* grandParent = parent ? parent->Parent() : nullptr;
    const auto* root = grandParent ? grandParent->GetGameObject().GetComponent<HomeStoryWireConnectionRoot>() : nullptr;
    if (root) {
        endWires = root->endWires;
        // The bounds are sorted because std::clamp needs its low bound not above its high one: a
        // root with minX 4 and maxX -4 gives -4 to 4 here. Without a root the box stays at 0 and
        // the terminal list empty, so a release sends the wire back to its plug.
        minX = std::min(root->minX, root->maxX);
        maxX = std::max(root->minX, root->maxX);
        minY = std::min(root->minY, root->maxY);
        maxY = std::max(root->minY, root->maxY);
    } else {
        Engine::Log::Warning("Wire '{0}' has no wire root two levels above it; it cannot be plugged.", GetGameObject().Name());
    }
    startPosition = OnWirePlane(GetTransform().Position());
    if (auto* renderer = line.Get()) {
        renderer->SetUseWorldSpace(true);
        renderer->SetPositionCount(2);
        renderer->SetPosition(0, startPosition);
    }
    // Both points coincide at first, so the wire has no length until it is dragged.
    SetEnd(startPosition);
}

void HomeStoryWireConnection::SetEnd(const Engine::Vector3& position) {
    endPosition = position;
    if (auto* renderer = line.Get()) renderer->SetPosition(1, endPosition);
}

void HomeStoryWireConnection::ReturnToPlug() { SetEnd(startPosition); }

void HomeStoryWireConnection::OnPointerDown() {
    // Before the buffered start the plug position and the box are not set yet.
    if (!HasStarted()) return;
    OffsetDrag drag;
    // The drag is measured from the object's own transform, which stays put while the free end
    // moves, so a plugged wire is also picked up relative to its plug and not to its terminal.
    drag.Begin(GetTransform());
    screenPoint = drag.screenPoint;
    offset = drag.offset;
    dragging = true;
}

void HomeStoryWireConnection::OnPointerHeld() {
    if (!dragging) return;
    const auto pointer = PointerWorldPoint(screenPoint.z);
    // With no pointer position the free end stays where it was last drawn.
    if (!pointer) return;
    const Engine::Vector3 p = *pointer + offset;
    SetEnd({std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY), WireDepth});
}

void HomeStoryWireConnection::OnPointerUp() {
    if (!dragging) return;
    dragging = false;
    bool plugged = false;
    for (const auto& handle : endWires) {
        auto* terminal = handle.Get();
        if (!terminal) continue;
        const Engine::Vector3 at = terminal->GetTransform().Position();
        // Distance is measured in x and y, without depth. A terminal 0.45 across and 0.6 up is
        // 0.75 away, within the limit of 0.7501, so the wire plugs in.
        const bool inReach = std::hypot(at.x - endPosition.x, at.y - endPosition.y) <= epsilon + snapTolerance;
        // Within reach of two terminals the wire goes into the first only.
        if (inReach && !plugged) {
            PlayIfSet(wireSound.Get());
            // The displaced wire only has its line drawn back; its claim on the terminal ends when
            // SetCurrentWire overwrites the record. A wire dropped again on its own terminal must
            // not be sent home, hence the test against this.
            if (auto* held = terminal->CurrentWire(); held && held != this) held->ReturnToPlug();
            SetEnd(at);
            terminal->SetCurrentWire(this);
            plugged = true;
            // Snapped comes after the record is set, since the root reads CurrentWire() during the
            // raise. Terminals later in the list may still name this wire at that moment.
            if (terminal->RealWire() == this) Snapped.Raise(this, Engine::EventArgs{});
        } else if (terminal->CurrentWire() == this) {
            // The loop goes on after a plug so that the terminal the wire came from is released
            // too; otherwise one wire would be recorded in two places.
            terminal->SetCurrentWire(nullptr);
        }
    }
    if (!plugged) ReturnToPlug();
}

void HomeStoryWireConnection::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryWireConnection, BufferedMonoBehaviour>("HomeStoryWireConnection")
        .Field("wireSound", &HomeStoryWireConnection::wireSound);
}

void HomeStoryEndWireConnection::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryEndWireConnection>("HomeStoryEndWireConnection")
        .Field("currentWire", &HomeStoryEndWireConnection::currentWire)
        .Field("realWire", &HomeStoryEndWireConnection::realWire);
}

void HomeStoryWireConnectionRoot::OnStart() {
    for (const auto& handle : startWires) {
        if (auto* wire = handle.Get()) {
            // The check runs on Snapped alone, so a wire absent from startWires can be plugged in
            // without the root noticing.
            subscriptions.Add(wire->Snapped.Subscribe([this](void*, const Engine::EventArgs&) { OnSnapped(); }));
        }
    }
}

void HomeStoryWireConnectionRoot::OnSnapped() {
    const bool complete = std::all_of(endWires.begin(), endWires.end(), [](const auto& handle) {
        const auto* terminal = handle.Get();
        // A terminal without a realWire counts as right while it is empty, and an empty handle
        // blocks completion.
        return terminal && terminal->CurrentWire() == terminal->RealWire();
    });
    if (complete) Completed.Raise(this, Engine::EventArgs{});
}

void HomeStoryWireConnectionRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryWireConnectionRoot>("HomeStoryWireConnectionRoot")
        .Field("endWires", &HomeStoryWireConnectionRoot::endWires)
        .Field("startWires", &HomeStoryWireConnectionRoot::startWires)
        .Field("minX", &HomeStoryWireConnectionRoot::minX)
        .Field("maxX", &HomeStoryWireConnectionRoot::maxX)
        .Field("minY", &HomeStoryWireConnectionRoot::minY)
        .Field("maxY", &HomeStoryWireConnectionRoot::maxY);
}

void HomeStoryWireConnectionCheckpoint::OnStart() {
    auto* root = GetComponent<HomeStoryWireConnectionRoot>();
    completed = ReachCheckpointOnCompleted(root ? &root->Completed : nullptr, checkpointName, *this);
}

void HomeStoryWireConnectionCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryWireConnectionCheckpoint>("HomeStoryWireConnectionCheckpoint")
        .Field("checkpointName", &HomeStoryWireConnectionCheckpoint::checkpointName);
}

void HomeStorySolvedWireConnection::BufferedOnStart() { DrawSolvedWire(*this, target); }

void HomeStorySolvedWireConnection::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStorySolvedWireConnection, BufferedMonoBehaviour>("HomeStorySolvedWireConnection")
        .Field("target", &HomeStorySolvedWireConnection::target);
}

void HomeOverviewWireConnectionSolved::OnStart() { DrawSolvedWire(*this, target); }

void HomeOverviewWireConnectionSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeOverviewWireConnectionSolved>("HomeOverviewWireConnectionSolved")
        .Field("target", &HomeOverviewWireConnectionSolved::target);
}

}  // namespace Game
