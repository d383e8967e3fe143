/*
 * Turns a request for a hint into a scene change and a pop-up. ShowHint stores the hint in the
 * hint service and then switches the scene, so the service carries the hint across a scene load.
 * CheckIfHintIsNeeded, run at start and on hint or scene changes, opens the pop-up when the hint's
 * room scene matches the one held here. Once the service's hint is cleared, the same method
 * removes the pop-up; the displaying flag tells it which half applies.
 */
#include "Framework/Hud/Hints/HintContainerBehaviour.h"

#include "Engine/Core/AssetCache.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Sprite.h"
#include "Framework/Hud/Hints/HintBehaviour.h"
#include "Framework/Navigation/NavigationGuard.h"
#include "GameController/GameController.h"
#include "GameController/Hints/HintService.h"
#include "GameController/HintsProgress/SeenHintService.h"
#include "GameController/Languages/LanguageService.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"

#include <vector>

namespace Game {

void HintContainerBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    hintService = controller.HintService();
    languageService = controller.LanguageService();
    seenHintService = controller.SeenHintService();
    roomScene = controller.CurrentRoomScene();
    // With no hint service there is nothing to follow, and ShowHint also returns early.
    if (!hintService) return;
    subscriptions.Add(hintService->HintToBeDisplayedChanged.Subscribe([this](void*, const Engine::EventArgs&) {
        HintToBeDispalyedChanged();
    }));
    subscriptions.Add(controller.SceneChanged.Subscribe([this](void*, const Engine::EventArgs&) { FollowRoomScene(); }));
    // A hint may have been marked before this container subscribed, so its change event would have
    // been missed.
    CheckIfHintIsNeeded();
}

void HintContainerBehaviour::OnDestroy() { subscriptions.Clear(); }

void HintContainerBehaviour::HintToBeDispalyedChanged() { CheckIfHintIsNeeded(); }

void HintContainerBehaviour::FollowRoomScene() {
    // Another room scene shown by the same engine scene loads nothing, so this container stays
    // and serves it; one on another engine scene is served by that scene's own container.
    auto current = GameController::Instance().CurrentRoomScene();
    // A container that started without a room scene stays without one, and so opens no pop-up.
    if (!current || !roomScene || current->SceneName() != roomScene->SceneName()) return;
    roomScene = std::move(current);
    // ShowHint marks the hint before it changes the scene, so at the hint's own change event this
    // container still held the old room scene and found no match. The check is repeated now that
    // it holds the new one.
    CheckIfHintIsNeeded();
}

bool HintContainerBehaviour::CanReachScene(const Hint& hint) {
    if (!hint.RoomScene) {
        Engine::Log::Warning(NavigationGuard::NullSceneWarning);
        return false;
    }
    const auto current = GameController::Instance().CurrentRoomScene();
    // The room scene already shown needs no loading, so it passes without a look at the list of
    // known scenes.
    if (SameRoomScene(current.get(), hint.RoomScene.get())) return true;
    if (Engine::World::Current().Scenes().Contains(hint.RoomScene->SceneName())) return true;
    Engine::Log::Warning("The hint '{0}' belongs to the scene '{1}', which cannot be loaded; it is not shown.",
                         hint.ID(), hint.RoomScene->SceneName());
    return false;
}

void HintContainerBehaviour::ShowHint() {
    if (!hintService || !seenHintService) return;
    auto& controller = GameController::Instance();
    // The hint is chosen anew here, so the result depends on the service at this moment and not on
    // the button's last refresh.
    const Hint* hint = hintService->GetPotentialHint(controller.CurrentRoomScene().get());
    if (!hint) return;
    // Checked before the hint is recorded, so a hint that cannot be shown spends no cooldown.
    if (!CanReachScene(*hint)) return;
    seenHintService->AddSeenHint(hint);
    // Must come before the scene change, so that a container starting in the new scene finds the
    // hint in its first check.
    hintService->SetToBeDisplayed(hint);
    controller.SetCurrentScene(hint->RoomScene);
}

std::shared_ptr<Engine::Sprite> HintContainerBehaviour::LoadHintImage(const Hint& hint) const {
    const Room* room = GameController::Instance().CurrentRoom();
    if (hint.ImageName.empty() || !room) return nullptr;
    // Chapter "One", story "Attic" and image "key.png" give "Data/One/Attic/HintImages/key.png".
    const std::string path = "Data/" + room->ChapterName + "/" + room->StoryName + "/" + HintImagesFolder + "/" +
                             hint.ImageName;
    auto sprite = Engine::AssetCache::Instance().Load<Engine::Sprite>(path);
    // A loaded sprite is accepted only if it holds a picture; otherwise the null result makes the
    // pop-up hide its picture frame.
    if (sprite && sprite->HasPicture()) return sprite;
    Engine::Log::Warning("The picture '{0}' of the hint '{1}' is missing; the hint is shown without it.", path,
                         hint.ID());
    return nullptr;
}

void HintContainerBehaviour::CheckIfHintIsNeeded() {
    if (!hintService) return;
    const Hint* toBeDisplayed = hintService->ToBeDisplayed();
    if (!displaying) {
        // A hint for another room scene is left in the service untouched, for the container that
        // serves that scene.
        if (!toBeDisplayed || !roomScene || !SameRoomScene(toBeDisplayed->RoomScene.get(), roomScene.get())) return;
        if (!hintTemplate) {
            Engine::Log::Error("The hint container '{0}' has no pop-up template; the hint '{1}' is dropped.",
                               GetGameObject().Name(), toBeDisplayed->ID());
            // The displaying flag is still false here, so a check run in answer to this call finds
            // no hint and returns.
            hintService->SetToBeDisplayed(nullptr);
            return;
        }
        Engine::GameObject& popUp = Engine::Instantiate(*hintTemplate, &GetGameObject());
        auto* hintBehaviour = popUp.GetComponent<HintBehaviour>();
        if (!hintBehaviour) {
            // A pop-up that cannot close would hold the scene's input for ever.
            Engine::Log::Error("The hint pop-up template of '{0}' has no HintBehaviour; the hint '{1}' is dropped.",
                               GetGameObject().Name(), toBeDisplayed->ID());
            Engine::Destroy(popUp);
            hintService->SetToBeDisplayed(nullptr);
            return;
        }
        displaying = true;
        // Without a language service the message is empty, but the pop-up still opens and can be
        // closed.
        const std::string message = languageService ? languageService->GetText(toBeDisplayed->Key) : std::string();
        hintBehaviour->SetText(message, LoadHintImage(*toBeDisplayed));
        return;
    }
    // While a pop-up is open, a change to another hint leaves it as it is; only clearing the hint
    // removes it.
    if (toBeDisplayed) return;
    Engine::Transform& own = GetTransform();
    std::vector<Engine::GameObject*> children;
    // The children are gathered first, so destroying them cannot disturb the walk by index. All of
    // them go, not just the pop-up, so nothing lasting should be placed under this object.
    for (size_t i = 0; i < own.ChildCount(); ++i) children.push_back(&own.GetChild(i).GetGameObject());
    for (Engine::GameObject* child : children) Engine::Destroy(*child);
    displaying = false;
}

void HintContainerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HintContainerBehaviour>("HintContainerBehaviour")
        .Field("hintTemplate", &HintContainerBehaviour::hintTemplate)
        .Method("ShowHint", &HintContainerBehaviour::ShowHint)
        .Method("CheckIfHintIsNeeded", &HintContainerBehaviour::CheckIfHintIsNeeded);
}

}  // namespace Game
