#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Testing/TestWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace CoreTests {

// Every step of every Recorder, as "<object>.<step>", in the order they ran.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// A component that records its steps and can run an action in any of them.
class Recorder : public Engine::Component {
public:
    using Action = std::function<void(Recorder&)>;

    Action onCreate, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    int counter = 0;

    void OnCreate() override { Run("OnCreate", onCreate); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void OnStart() override { Run("OnStart", onStart); }
    void OnUpdate() override { Run("OnUpdate", onUpdate); }
    void OnLateUpdate() override { Run("OnLateUpdate", onLateUpdate); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }

    static void RegisterType() { Engine::TypeRegistry::Instance().Register<Recorder>("Recorder").Field("counter", &Recorder::counter); }

private:
    void Run(const char* step, const Action& action) {
        Events().push_back(GetGameObject().Name() + "." + step);
        if (action) action(*this);
    }
};

// A test world with the recorder registered and the event list cleared.
struct RecordingWorld : Engine::Testing::TestWorld {
    RecordingWorld() {
        Recorder::RegisterType();
        Events().clear();
    }
};

}  // namespace CoreTests
