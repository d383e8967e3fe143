/*
 * Keeps a drawer open or closed by switching between two objects, one for each look, and remembers
 * the state in the environment storage. A tap on the visible look plays its sound and raises
 * Pressed; the drawer then flips its state, shows the other look and saves. On start the stored
 * state is loaded first and shown afterwards.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Cabin/TempleCabinDrawer.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

// The look knows nothing of the drawer's state: it only reports the tap, and the drawer decides
// what follows. The sound is asked for before the event, which leads to this look being hidden.
void TempleDrawerLook::OnPointerUp() {
    PlayIfSet(drawerSound.Get());
    Pressed.Raise(this, Engine::EventArgs());
}

void TempleClosedDrawer::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleClosedDrawer>("TempleClosedDrawer").Field("drawerSound", &TempleClosedDrawer::drawerSound);
}

void TempleOpenedDrawer::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleOpenedDrawer>("TempleOpenedDrawer").Field("drawerSound", &TempleOpenedDrawer::drawerSound);
}

void TempleCabinDrawer::OnStart() {
    // A missing look yields an empty subscription, so both members can be assigned in the same way
    // and a drawer with one look still works.
    const auto subscribe = [this](TempleDrawerLook* look) {
        return look ? look->Pressed.Subscribe([this](void* sender, const Engine::EventArgs& e) { OnPressed(sender, e); })
                    : Engine::Subscription();
    };
    closedPressed = subscribe(closedDrawer.Get());
    openedPressed = subscribe(openedDrawer.Get());
    environmentStorage = GameController::Instance().EnvironmentStorage();
    // Storage and key must both be set before the load. The key is built from the object's name,
    // so drawers with the same name would share one state.
    envKey = EnvKeyPrefix + GetGameObject().Name();
    LoadStateFromEnvironment();
    ShowDrawerState();
}

void TempleCabinDrawer::LoadStateFromEnvironment() {
    // Any stored text but the closed state's name shows the drawer open: either way it plays.
    const auto stored = StoredValue::Text(environmentStorage, envKey);
    // Nothing stored means closed. The comparison is with the text that SaveStateToEnvironment
    // writes, so changing the closed state's name would make drawers already saved as closed come
    // up open.
    const bool closed = !stored || *stored == Engine::EnumNames<TempleDrawerState>::ToString(TempleDrawerState::CLOSED);
    currentState = closed ? TempleDrawerState::CLOSED : TempleDrawerState::OPENED;
}

void TempleCabinDrawer::ShowDrawerState() {
    const bool closed = currentState == TempleDrawerState::CLOSED;
    // The two calls use opposite values, so when both looks are set exactly one of them is
    // switched on.
    if (auto* look = closedDrawer.Get()) look->GetGameObject().SetActive(closed);
    if (auto* look = openedDrawer.Get()) look->GetGameObject().SetActive(!closed);
}

// Both looks lead here and the sender is ignored: the new state follows from the current one
// alone. A tap on a closed drawer makes it OPENED, shows the open look and stores that name; the
// next tap reverses all three.
void TempleCabinDrawer::OnPressed(void*, const Engine::EventArgs&) {
    currentState = currentState == TempleDrawerState::CLOSED ? TempleDrawerState::OPENED : TempleDrawerState::CLOSED;
    ShowDrawerState();
    SaveStateToEnvironment();
}

void TempleCabinDrawer::SaveStateToEnvironment() {
    // Without a storage the drawer still opens and closes, but the state isn't saved.
    if (environmentStorage) environmentStorage->Set(envKey, Engine::EnumNames<TempleDrawerState>::ToString(currentState));
}

void TempleCabinDrawer::OnDestroy() {
    // The handlers hold a pointer to this drawer, so they must be dropped before it goes, as the
    // looks may outlive it.
    closedPressed.Reset();
    openedPressed.Reset();
}

void TempleCabinDrawer::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<TempleDrawerState>({{"CLOSED", TempleDrawerState::CLOSED}, {"OPENED", TempleDrawerState::OPENED}});
    registry.Register<TempleCabinDrawer>("TempleCabinDrawer")
        .Field("closedDrawer", &TempleCabinDrawer::closedDrawer)
        .Field("openedDrawer", &TempleCabinDrawer::openedDrawer)
        .Method("LoadStateFromEnvironment", &TempleCabinDrawer::LoadStateFromEnvironment)
        .Method("ShowDrawerState", &TempleCabinDrawer::ShowDrawerState)
        .Method("SaveStateToEnvironment", &TempleCabinDrawer::SaveStateToEnvironment);
}

}  // namespace Game
