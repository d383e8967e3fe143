/*
 * Sets up a scene without neighbours; the room pointer is non-owning.
 */
#include "GameController/Rooms/RoomScene.h"

namespace Game {

RoomScene::RoomScene(std::string name, std::string sceneName, Game::Room* room)
    : name(std::move(name)), sceneName(std::move(sceneName)), room(room) {}

}  // namespace Game
