#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/ScreenDrag.h"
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

class DesertEndWireConnection;
class DesertWireConnectionColumn;
class SoundManager;

// A wire of the helicopter panel: a line from its object (the origin) to a loose end that the
// player drags onto a socket.
class DesertWireConnection : public BufferedMonoBehaviour {
public:
    static constexpr float Z_POSITION = -1;
    static constexpr float epsilon = 0.5f;
    static constexpr float widthDepth = 0.1f;

    // Sender: the wire; raised when it is plugged into its own socket.
    Engine::Event<> Snapped;

    const Engine::Vector3& EndPosition() const { return endPosition; }
    // The loose end springs back to the origin.
    void ReturnToStart();

    void BufferedOnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetEnd(const Engine::Vector3& position);
    void Plug(DesertEndWireConnection& socket);

    Engine::Handle<Engine::LineRenderer> line;
    Engine::Handle<DesertWireConnectionColumn> column;
    ScreenDrag drag;
    Engine::Vector3 startPosition;
    Engine::Vector3 endPosition;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::vector<Engine::Handle<DesertEndWireConnection>> endWires;
};

// The wires' shared settings, on their parent object: the sockets and the rectangle of the ends.
class DesertWireConnectionColumn : public Engine::Component {
public:
    std::vector<Engine::Handle<DesertEndWireConnection>> endWires;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    // Optional.
    Engine::Handle<SoundManager> snapSound;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A socket; its position is the plug point. It holds one wire.
class DesertEndWireConnection : public Engine::Component {
public:
    Engine::Handle<DesertWireConnection> currentWire;
    Engine::Handle<DesertWireConnection> realWire;

    bool HoldsItsWire() const { return currentWire.Get() == realWire.Get(); }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// Judges the sockets whenever a wire is plugged into its own: Completed when every socket holds its wire.
class DesertWireRoot : public Engine::Component {
public:
    std::vector<Engine::Handle<DesertWireConnection>> wires;
    std::vector<Engine::Handle<DesertEndWireConnection>> endWires;

    // Sender: the root.
    Engine::Event<> Completed;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnSnapped();

    Engine::SubscriptionBag subscriptions;
};

// Reaches the wires' checkpoint when the root on its object completes. `sceneName` and the
// animation event Finish are kept for the scene files; solving changes no scene.
class DesertWireCheckpoint : public Engine::Component {
public:
    std::string checkpointName;
    std::string sceneName;

    void Finish() {}

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
    Engine::Subscription completed;
};

// A wire drawn plugged in, for the solved view: a line from its object to its socket.
class DesertWireConnectionSolved : public BufferedMonoBehaviour {
public:
    Engine::Handle<Engine::GameObject> endWire;

    void BufferedOnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
