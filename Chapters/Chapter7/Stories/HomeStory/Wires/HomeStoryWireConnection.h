#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>
#include <vector>

namespace Engine {
class LineRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class HomeStoryEndWireConnection;
class SoundManager;

// A loose wire of the fuse box: its free end is dragged from its plug and dropped on a terminal,
// which takes it when the drop lies within reach.
class HomeStoryWireConnection : public BufferedMonoBehaviour {
public:
    // The plugging distance, in world units in the plane; a drop exactly at it still plugs
    // (within rounding of the pointer's screen position).
    static constexpr float epsilon = 0.75f;
    static constexpr float snapTolerance = 1e-4f;

    Engine::Handle<SoundManager> wireSound;  // may be empty

    // Raised when it is plugged into its right terminal.
    Engine::Event<Engine::EventArgs> Snapped;

    const Engine::Vector3& StartPosition() const { return startPosition; }
    const Engine::Vector3& EndPosition() const { return endPosition; }
    // The free end goes back to the plug.
    void ReturnToPlug();

    void BufferedOnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetEnd(const Engine::Vector3& position);

    Engine::Handle<Engine::LineRenderer> line;
    Engine::Vector3 startPosition;
    Engine::Vector3 endPosition;
    Engine::Vector3 screenPoint;
    Engine::Vector3 offset;
    std::vector<Engine::Handle<HomeStoryEndWireConnection>> endWires;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool dragging = false;
};

// A terminal of the fuse box: the wire plugged in, and the wire that belongs there.
class HomeStoryEndWireConnection : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<HomeStoryWireConnection> currentWire;  // may start set
    Engine::Handle<HomeStoryWireConnection> realWire;

    HomeStoryWireConnection* CurrentWire() const { return currentWire.Get(); }
    HomeStoryWireConnection* RealWire() const { return realWire.Get(); }
    void SetCurrentWire(HomeStoryWireConnection* wire) { currentWire = wire; }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The wire rule: complete when every terminal holds its right wire.
class HomeStoryWireConnectionRoot : public Engine::Component {
public:
    // Editor fields.
    std::vector<Engine::Handle<HomeStoryEndWireConnection>> endWires;
    std::vector<Engine::Handle<HomeStoryWireConnection>> startWires;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  // the box that holds the free ends

    Engine::Event<Engine::EventArgs> Completed;

    void OnStart() override;
    void OnDestroy() override { subscriptions.Clear(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnSnapped();

    Engine::SubscriptionBag subscriptions;
};

// Beside the wire root: reaches the checkpoint when the wires are complete.
class HomeStoryWireConnectionCheckpoint : public Engine::Component {
public:
    std::string checkpointName;

    void OnStart() override;
    void OnDestroy() override { completed.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Subscription completed;
};

// A solved wire drawn from its own place to its terminal: in the fuse box's solved state
// (deferred start) and in the workshop's overview (first frame).
class HomeStorySolvedWireConnection : public BufferedMonoBehaviour {
public:
    Engine::Handle<Engine::GameObject> target;

    void BufferedOnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class HomeOverviewWireConnectionSolved : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> target;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
