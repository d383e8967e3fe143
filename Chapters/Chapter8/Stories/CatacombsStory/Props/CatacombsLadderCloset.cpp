/*
 * Lets the player open and close a closet and keeps its state in the environment storage, while a
 * second component shows that state elsewhere without writing it. A tap on a door raises an event
 * that the closet turns into a sound, a door switch and a stored value. Both components build the
 * same key from their object's name and read it through StoredOpen at start, so they agree only
 * while the names match. The doors are two objects, of which one is active at a time.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsLadderCloset.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <optional>

namespace Game {

namespace {

// Whether the closet under the key is stored open: nothing stored is closed; any value but the
// two is warned about and gives nothing, so the doors stay as the scene shows them.
std::optional<bool> StoredOpen(const EnvironmentStorage* environment, const std::string& key) {
    const auto value = StoredValue::Text(environment, key);
    // A closet never touched has no value and counts as closed, so false here differs from the
    // empty result below, which means unknown.
    if (!value || *value == CatacombsLadderCloset::ENV_CLOSED) return false;
    if (*value == CatacombsLadderCloset::ENV_OPENED) return true;
    Engine::Log::Warning("Something went wrong: there are only two types!");
    return std::nullopt;
}

// Each door is switched on its own, so a missing one does not stop the other. With open true, the
// closed door is hidden and the opened one shown.
void ShowDoors(Engine::GameObject* closedDoor, Engine::GameObject* openedDoor, bool open) {
    if (closedDoor) closedDoor->SetActive(!open);
    if (openedDoor) openedDoor->SetActive(open);
}

// The closet holds its doors as components, but ShowDoors switches whole objects; null is passed
// through so that ShowDoors can skip it.
Engine::GameObject* ObjectOf(Engine::Component* component) {
    return component ? &component->GetGameObject() : nullptr;
}

}  // namespace

void CatacombsClosedCloset::OnPointerUp() { Open.Raise(this, {}); }

void CatacombsClosedCloset::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsClosedCloset>("CatacombsClosedCloset");
}

void CatacombsOpenedCloset::OnPointerUp() { Close.Raise(this, {}); }

void CatacombsOpenedCloset::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsOpenedCloset>("CatacombsOpenedCloset");
}

void CatacombsLadderCloset::OnStart() {
    environment = CurrentEnvironmentStorage();
    // An object named "Closet" gives "catacombs_Closet". Renaming the object changes the key, so a
    // state stored under the old name is no longer found. Two closets with the same name share one
    // state.
    key = KeyPrefix + GetGameObject().Name();
    if (auto* door = closedDoor.Get()) {
        opened = door->Open.Subscribe([this](void* sender, const Engine::EventArgs& e) { OnOpened(sender, e); });
    }
    if (auto* door = openedDoor.Get()) {
        closed = door->Close.Subscribe([this](void* sender, const Engine::EventArgs& e) { OnClosed(sender, e); });
    }
    if (!closedDoor.Get() || !openedDoor.Get()) WarnInert(*this, "closed and opened door");
    // Comes after the key and storage are set, since both are read here.
    LoadStateFromEnvironment();
}

void CatacombsLadderCloset::OnDestroy() {
    opened.Reset();
    closed.Reset();
}

void CatacombsLadderCloset::OnOpened(void*, const Engine::EventArgs&) { OpenAndSave(); }
void CatacombsLadderCloset::OnClosed(void*, const Engine::EventArgs&) { CloseAndSave(); }

// The player's path: unlike OpenDoor alone, it also plays the sound and stores the state.
// Restoring at scene start calls OpenDoor directly and so stays silent and writes nothing.
void CatacombsLadderCloset::OpenAndSave() {
    PlaySound(openSound.Get());
    OpenDoor();
    SetStateToEnvironment(ENV_OPENED);
}

void CatacombsLadderCloset::CloseAndSave() {
    PlaySound(closeSound.Get());
    CloseDoor();
    SetStateToEnvironment(ENV_CLOSED);
}

void CatacombsLadderCloset::OpenDoor() { ShowDoors(ObjectOf(closedDoor.Get()), ObjectOf(openedDoor.Get()), true); }
void CatacombsLadderCloset::CloseDoor() { ShowDoors(ObjectOf(closedDoor.Get()), ObjectOf(openedDoor.Get()), false); }
void CatacombsLadderCloset::PlaySound(SoundManager* sound) { PlayIfSet(sound); }

void CatacombsLadderCloset::SetStateToEnvironment(const std::string& value) {
    // Without storage the doors still switch, but the state is not kept.
    if (environment) environment->Set(key, value);
}

void CatacombsLadderCloset::LoadStateFromEnvironment() {
    // The outer test asks whether the state is known, and *open then gives the state itself. An
    // unknown value calls neither method.
    if (const auto open = StoredOpen(environment, key)) *open ? OpenDoor() : CloseDoor();
}

void CatacombsLadderCloset::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsLadderCloset>("CatacombsLadderCloset")
        .Field("closedDoor", &CatacombsLadderCloset::closedDoor)
        .Field("openedDoor", &CatacombsLadderCloset::openedDoor)
        .Field("closeSound", &CatacombsLadderCloset::closeSound)
        .Field("openSound", &CatacombsLadderCloset::openSound);
}

void CatacombsLadderClosetEnv::OnStart() {
    environment = CurrentEnvironmentStorage();
    // Must be built exactly as in CatacombsLadderCloset::OnStart, or this view would read a
    // different entry.
    key = CatacombsLadderCloset::KeyPrefix + GetGameObject().Name();
    LoadStateFromEnvironment();
}

void CatacombsLadderClosetEnv::OpenDoor() { ShowDoors(closedDoor.Get(), openedDoor.Get(), true); }
void CatacombsLadderClosetEnv::CloseDoor() { ShowDoors(closedDoor.Get(), openedDoor.Get(), false); }

// Called once, from OnStart; this component does not subscribe to changes, so a value stored later
// is not shown until it is called again.
void CatacombsLadderClosetEnv::LoadStateFromEnvironment() {
    if (const auto open = StoredOpen(environment, key)) *open ? OpenDoor() : CloseDoor();
}

void CatacombsLadderClosetEnv::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsLadderClosetEnv>("CatacombsLadderClosetEnv")
        .Field("closedDoor", &CatacombsLadderClosetEnv::closedDoor)
        .Field("openedDoor", &CatacombsLadderClosetEnv::openedDoor);
}

}  // namespace Game
