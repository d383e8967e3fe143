/*
 * Runs the wire puzzle from dragging a loose end to reaching a checkpoint. A wire copies its
 * bounds and sockets from the column on its parent, follows the pointer while held, and on release
 * either plugs into a socket or returns to its start. Plugging into its own socket raises Snapped;
 * the root then checks the sockets and raises Completed, which the checkpoint component passes to
 * the services. The sockets' currentWire handles are the shared state, so they must be updated
 * before Snapped is raised. A separate component only draws a finished wire.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Wires/DesertWires.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/LineRenderer.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

namespace {

// Two points of the given start width, both at `point`.
void SetUpLine(Engine::LineRenderer& line, const Engine::Vector3& from, const Engine::Vector3& to, float width) {
    // World space is needed because callers pass transform positions, not offsets from the line's
    // object.
    line.SetUseWorldSpace(true);
    line.SetPositionCount(2);
    line.SetStartWidth(width);
    line.SetPosition(0, from);
    line.SetPosition(1, to);
}

Engine::Vector3 AtLineDepth(const Engine::Vector3& point) { return {point.x, point.y, DesertWireConnection::Z_POSITION}; }

// Ignores z, so a socket at another depth than the line can still be within reach.
float Distance2D(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Vector2{a.x - b.x, a.y - b.y}.Magnitude();
}

}  // namespace

// The column's values are copied once here, so later changes to its bounds or socket list do not
// reach the wire. Without a column endWires stays empty, and a release therefore sends the end
// back to the start.
void DesertWireConnection::BufferedOnStart() {
    auto* found = GetComponent<Engine::LineRenderer>();
    if (!found) {
        Engine::Log::Warning("Wire \"{0}\" has no line; it stays inert.", GetGameObject().Name());
        return;
    }
    line = *found;
    startPosition = AtLineDepth(GetTransform().Position());
    endPosition = startPosition;
    SetUpLine(*found, startPosition, endPosition, widthDepth);
    auto* parent = GetTransform().Parent();
    auto* settings = parent ? parent->GetGameObject().GetComponent<DesertWireConnectionColumn>() : nullptr;
    if (!settings) {
        Engine::Log::Warning("Wire \"{0}\" has no column on its parent; it cannot be plugged in.",
                             GetGameObject().Name());
        return;
    }
    column = *settings;
    xMin = settings->xMin;
    xMax = settings->xMax;
    yMin = settings->yMin;
    yMax = settings->yMax;
    endWires = settings->endWires;
}

// Keeps endPosition and the drawn line in step; OnPointerUp measures reach from endPosition, so
// move the end through here.
void DesertWireConnection::SetEnd(const Engine::Vector3& position) {
    endPosition = position;
    if (auto* found = line.Get()) found->SetPosition(1, endPosition);
}

void DesertWireConnection::ReturnToStart() { SetEnd(startPosition); }

void DesertWireConnection::OnPointerDown() {
    if (!HasStarted()) return;
    drag.Begin(GetTransform(), Engine::Input::PointerPosition());
}

void DesertWireConnection::OnPointerHeld() {
    if (!drag.Active()) return;
    SetEnd(drag.Follow(Engine::Input::PointerPosition(), {xMin, yMin, Z_POSITION}, {xMax, yMax, Z_POSITION}));
}

// The order matters. The previous holder is sent back first, so when that holder is this same
// wire, SetEnd afterwards still puts its end on the socket. currentWire is set before Snapped is
// raised because the root's handler reads it during the raise.
void DesertWireConnection::Plug(DesertEndWireConnection& socket) {
    if (auto* settings = column.Get(); settings && settings->snapSound.Get()) settings->snapSound.Get()->PlaySound();
    if (auto* held = socket.currentWire.Get()) held->ReturnToStart();
    SetEnd(socket.GetTransform().Position());
    socket.currentWire = *this;
    if (socket.realWire.Get() == this) Snapped.Raise(this, {});
}

void DesertWireConnection::OnPointerUp() {
    if (!drag.Active()) return;
    drag.End();
    // One release plugs the wire into one socket: the first within reach.
    bool plugged = false;
    // List order decides, not nearness, when two sockets are within reach. The loop runs on after
    // plugging so that a socket the wire has left forgets it; otherwise that socket would still
    // count it as its current wire.
    for (const auto& handle : endWires) {
        auto* socket = handle.Get();
        if (!socket) continue;
        // With a reach of 0.5, a socket at (2, 1) takes an end at (2.3, 1.3), about 0.42 away, but
        // not one at (2.4, 1.4), about 0.57 away.
        if (!plugged && Distance2D(socket->GetTransform().Position(), endPosition) <= epsilon) {
            plugged = true;
            Plug(*socket);
        } else if (socket->currentWire.Get() == this) {
            socket->currentWire = {};
        }
    }
    if (!plugged) ReturnToStart();
}

// No fields are registered, since the wire takes its settings from the column when it starts.
void DesertWireConnection::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertWireConnection, BufferedMonoBehaviour>("DesertWireConnection");
}

void DesertWireConnectionColumn::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertWireConnectionColumn>("DesertWireConnectionColumn")
        .Field("endWires", &DesertWireConnectionColumn::endWires)
        .Field("xMin", &DesertWireConnectionColumn::xMin)
        .Field("xMax", &DesertWireConnectionColumn::xMax)
        .Field("yMin", &DesertWireConnectionColumn::yMin)
        .Field("yMax", &DesertWireConnectionColumn::yMax)
        .Field("snapSound", &DesertWireConnectionColumn::snapSound);
}

void DesertEndWireConnection::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertEndWireConnection>("DesertEndWireConnection")
        .Field("currentWire", &DesertEndWireConnection::currentWire)
        .Field("realWire", &DesertEndWireConnection::realWire);
}

void DesertWireRoot::OnStart() {
    for (const auto& handle : wires) {
        if (auto* wire = handle.Get()) {
            subscriptions.Add(wire->Snapped.Subscribe([this](void*, const Engine::EventArgs&) { OnSnapped(); }));
        }
    }
}

void DesertWireRoot::OnSnapped() {
    for (const auto& handle : endWires) {
        // Empty handles are skipped. A socket with no realWire passes only while it is empty,
        // because HoldsItsWire then compares null with null.
        if (const auto* socket = handle.Get(); socket && !socket->HoldsItsWire()) return;
    }
    Completed.Raise(this, {});
}

// The handlers capture this, so they must be dropped before the root goes away.
void DesertWireRoot::OnDestroy() { subscriptions.Clear(); }

void DesertWireRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertWireRoot>("DesertWireRoot")
        .Field("wires", &DesertWireRoot::wires)
        .Field("endWires", &DesertWireRoot::endWires);
}

void DesertWireCheckpoint::OnStart() {
    services = DesertServices::Take();
    auto* root = GetComponent<DesertWireRoot>();
    if (!root) {
        Engine::Log::Warning("Wire checkpoint \"{0}\" has no wire root on its object; it stays inert.",
                             GetGameObject().Name());
        return;
    }
    // The subscription is stored because the handler captures this; OnDestroy resets it.
    completed = root->Completed.Subscribe(
        [this](void*, const Engine::EventArgs&) { services.Reach(checkpointName, *this); });
}

void DesertWireCheckpoint::OnDestroy() { completed.Reset(); }

void DesertWireCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertWireCheckpoint>("DesertWireCheckpoint")
        .Field("checkpointName", &DesertWireCheckpoint::checkpointName)
        .Field("sceneName", &DesertWireCheckpoint::sceneName)
        .Method("Finish", &DesertWireCheckpoint::Finish);
}

void DesertWireConnectionSolved::BufferedOnStart() {
    auto* found = GetComponent<Engine::LineRenderer>();
    auto* end = endWire.Get();
    // Both ends are required. If both are missing, the warning names the line.
    if (!found || !end) {
        Engine::Log::Warning("Plugged wire \"{0}\" has no {1}; it is not drawn.", GetGameObject().Name(),
                             found ? "socket" : "line");
        return;
    }
    SetUpLine(*found, AtLineDepth(GetTransform().Position()), AtLineDepth(end->GetTransform().Position()),
              DesertWireConnection::widthDepth);
}

void DesertWireConnectionSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertWireConnectionSolved, BufferedMonoBehaviour>("DesertWireConnectionSolved")
        .Field("endWire", &DesertWireConnectionSolved::endWire);
}

}  // namespace Game
