#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class EnvironmentStorage;
class SoundManager;

enum class TempleDrawerState { CLOSED = 0, OPENED = 1 };

// One look of a cabin drawer (closed or pulled out): a released tap on it plays its sound and
// raises Pressed for the drawer that owns it.
class TempleDrawerLook : public Engine::Component {
public:
    // Editor field; may be empty.
    Engine::Handle<SoundManager> drawerSound;

    Engine::Event<Engine::EventArgs> Pressed;

    void OnPointerUp() override;
};

class TempleClosedDrawer : public TempleDrawerLook {
public:
    static void RegisterType(Engine::TypeRegistry& registry);
};

class TempleOpenedDrawer : public TempleDrawerLook {
public:
    static void RegisterType(Engine::TypeRegistry& registry);
};

// A cabin drawer that a tap opens and the next tap closes; its state is kept in the story's
// storage under "drawer state " and its object's name, as "CLOSED" or "OPENED". Any stored text
// other than "CLOSED" shows it open.
class TempleCabinDrawer : public Engine::Component {
public:
    static constexpr const char* EnvKeyPrefix = "drawer state ";

    // Editor fields.
    Engine::Handle<TempleClosedDrawer> closedDrawer;
    Engine::Handle<TempleOpenedDrawer> openedDrawer;

    TempleDrawerState CurrentState() const { return currentState; }

    void LoadStateFromEnvironment();
    void ShowDrawerState();
    void OnPressed(void* sender, const Engine::EventArgs& e);
    void SaveStateToEnvironment();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    TempleDrawerState currentState = TempleDrawerState::CLOSED;
    std::string envKey;
    EnvironmentStorage* environmentStorage = nullptr;
    Engine::Subscription closedPressed;
    Engine::Subscription openedPressed;
};

}  // namespace Game
