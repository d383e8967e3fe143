#pragma once

#include "GameController/Checkpoints/Checkpoint.h"
#include "GameController/Generics/Repositories.h"
#include "GameController/Rooms/RoomScene.h"

#include <memory>
#include <string>

namespace Game {

// A room scene where a story resumes once a checkpoint is reached.
struct StartingRoomScene : IHasID<> {
    StartingRoomScene() = default;
    StartingRoomScene(int priority, std::shared_ptr<Game::RoomScene> roomScene, const Game::Checkpoint& checkpoint)
        : Priority(priority), RoomScene(std::move(roomScene)), Checkpoint(&checkpoint) {}

    std::string ID() const override { return Checkpoint ? Checkpoint->Name : std::string(); }

    // The entry's position in the file, from 0; a later entry wins.
    int Priority = 0;
    // Nothing when the entry's scene name matches no room scene.
    std::shared_ptr<Game::RoomScene> RoomScene;
    // The checkpoint that must be reached; the story's entries always have one.
    const Game::Checkpoint* Checkpoint = nullptr;
};

inline bool operator==(const StartingRoomScene& a, const StartingRoomScene& b) { return a.ID() == b.ID(); }

}  // namespace Game
