#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertMotion.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "GameController/GameController.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"

namespace Game::DesertMotion {

float EaseInOut(float t) { return t * t * (3 - 2 * t); }

float Progress(float elapsed, float duration) {
    return duration > 0 ? Engine::Mathf::Clamp01(elapsed / duration) : 0.0f;
}

Engine::Sequence EasedMove(Engine::Transform& transform, Engine::Vector3 target, float duration) {
    const Engine::Vector3 start = transform.Position();
    float elapsed = 0;
    while (elapsed <= duration) {
        transform.SetPosition(Engine::Vector3::Lerp(start, target, EaseInOut(Progress(elapsed, duration))));
        co_await Engine::NextFrame();
        elapsed += Engine::World::Current().DeltaTime();
    }
    transform.SetPosition(target);
}

Engine::Sequence EasedTurn(Engine::Transform& transform, Engine::Quaternion target, float duration) {
    const Engine::Quaternion start = transform.Rotation();
    float elapsed = 0;
    while (elapsed <= duration) {
        transform.SetRotation(Engine::Quaternion::Lerp(start, target, EaseInOut(Progress(elapsed, duration))));
        co_await Engine::NextFrame();
        elapsed += Engine::World::Current().DeltaTime();
    }
    transform.SetRotation(target);
}

bool MoveToRoomScene(const std::string& roomSceneName, const std::string& owner) {
    auto& controller = GameController::Instance();
    Room* room = controller.CurrentRoom();
    auto scene = room ? room->FindSceneByName(roomSceneName) : nullptr;
    if (!scene) {
        Engine::Log::Warning("{0} cannot move to the room scene \"{1}\": the current room has none of that name.",
                             owner, roomSceneName);
        return false;
    }
    controller.SetCurrentScene(scene);
    return true;
}

}  // namespace Game::DesertMotion
