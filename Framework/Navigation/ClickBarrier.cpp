#include "Framework/Navigation/ClickBarrier.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "GameController/GameController.h"
#include "GameController/Hints/HintService.h"
#include "GameController/Rooms/RoomScene.h"

namespace Game {

void ClickBarrier::OnStart() {
    GameController& controller = GameController::Instance();
    hintService = controller.HintService();
    roomScene = controller.CurrentRoomScene();
    boxCollider = GetComponent<Engine::BoxCollider2D>();
    if (!boxCollider) {
        Engine::Log::Warning("ClickBarrier on \"{0}\" has no BoxCollider2D: it blocks nothing.", GetGameObject().Name());
    }
}

void ClickBarrier::OnUpdate() {
    if (Engine::BoxCollider2D* collider = boxCollider.Get()) {
        collider->SetEnabled(IsHintDisplaying() || IsAnimationPlaying() || IsSoundsPanelActive());
    }
}

bool ClickBarrier::IsHintDisplaying() const {
    const Hint* hint = hintService ? hintService->ToBeDisplayed() : nullptr;
    return hint && SameRoomScene(hint->RoomScene.get(), roomScene.get());
}

bool ClickBarrier::IsAnimationPlaying() const { return GameController::Instance().IsAnimationPlaying(); }

bool ClickBarrier::IsSoundsPanelActive() const {
    const Engine::GameObject* panel = soundsPanel.Get();
    return panel && panel->ActiveInHierarchy();
}

void ClickBarrier::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ClickBarrier>("ClickBarrier").Field("soundsPanel", &ClickBarrier::soundsPanel);
}

}  // namespace Game
