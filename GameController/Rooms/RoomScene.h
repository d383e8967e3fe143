#pragma once

#include "GameController/Scenes/IScene.h"

#include <functional>
#include <memory>
#include <string>

namespace Game {

class Room;

// One screen of a story's room. The room owns its scenes (std::shared_ptr, so a room scene can
// be made the current IScene); neighbours are scenes of the same room.
class RoomScene : public IScene {
public:
    RoomScene(std::string name, std::string sceneName, Game::Room* room);

    // Unique within the room; the other data files and the scene components use it.
    const std::string& Name() const { return name; }
    // The engine scene to load.
    const std::string& SceneName() const override { return sceneName; }
    Game::Room* Room() const { return room; }

    // The neighbour in that direction, or nothing.
    std::shared_ptr<RoomScene> Left() const { return left.lock(); }
    std::shared_ptr<RoomScene> Right() const { return right.lock(); }
    std::shared_ptr<RoomScene> Top() const { return top.lock(); }
    std::shared_ptr<RoomScene> Bottom() const { return bottom.lock(); }

    void SetLeft(const std::shared_ptr<RoomScene>& scene) { left = scene; }
    void SetRight(const std::shared_ptr<RoomScene>& scene) { right = scene; }
    void SetTop(const std::shared_ptr<RoomScene>& scene) { top = scene; }
    void SetBottom(const std::shared_ptr<RoomScene>& scene) { bottom = scene; }

private:
    std::string name;
    std::string sceneName;
    Game::Room* room;
    // Weak, so the links among a room's scenes form no ownership cycle.
    std::weak_ptr<RoomScene> left, right, top, bottom;
};

// Room scenes compare by name (the room is not compared).
inline bool operator==(const RoomScene& a, const RoomScene& b) { return a.Name() == b.Name(); }

// The same for two possibly missing room scenes: two nothings are equal.
inline bool SameRoomScene(const RoomScene* a, const RoomScene* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

}  // namespace Game

template <>
struct std::hash<Game::RoomScene> {
    size_t operator()(const Game::RoomScene& scene) const { return std::hash<std::string>{}(scene.Name()); }
};
