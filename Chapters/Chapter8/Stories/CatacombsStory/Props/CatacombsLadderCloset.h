#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;
class SoundManager;

// The closed door of a closet: a tap raises Open.
class CatacombsClosedCloset : public Engine::Component {
public:
    Engine::Event<Engine::EventArgs> Open;

    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The opened door of a closet: a tap raises Close.
class CatacombsOpenedCloset : public Engine::Component {
public:
    Engine::Event<Engine::EventArgs> Close;

    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A closet the player opens and closes, its state stored under "catacombs_" and the closet
// object's name and shown again at every scene start.
class CatacombsLadderCloset : public Engine::Component {
public:
    static constexpr const char* KeyPrefix = "catacombs_";
    static constexpr const char* ENV_CLOSED = "closed";
    static constexpr const char* ENV_OPENED = "opened";

    Engine::Handle<CatacombsClosedCloset> closedDoor;
    Engine::Handle<CatacombsOpenedCloset> openedDoor;
    // Optional.
    Engine::Handle<SoundManager> closeSound;
    Engine::Handle<SoundManager> openSound;

    const std::string& Key() const { return key; }

    void OnOpened(void* sender, const Engine::EventArgs& e);
    void OnClosed(void* sender, const Engine::EventArgs& e);
    void OpenAndSave();
    void CloseAndSave();
    void OpenDoor();
    void CloseDoor();
    void PlaySound(SoundManager* sound);
    void SetStateToEnvironment(const std::string& value);
    void LoadStateFromEnvironment();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    EnvironmentStorage* environment = nullptr;
    std::string key;
    Engine::Subscription opened;
    Engine::Subscription closed;
};

// A closet seen from another scene: it shows the stored state of the closet whose object bears
// the same name, and stores nothing.
class CatacombsLadderClosetEnv : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> closedDoor;
    Engine::Handle<Engine::GameObject> openedDoor;

    void OpenDoor();
    void CloseDoor();
    void LoadStateFromEnvironment();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    EnvironmentStorage* environment = nullptr;
    std::string key;
};

}  // namespace Game
