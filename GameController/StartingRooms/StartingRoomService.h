#pragma once

#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/StartingRooms/StartingRoomRepository.h"

#include <memory>

namespace Game {

// Where a story resumes, from its starting rooms and its reached checkpoints.
class StartingRoomService {
public:
    StartingRoomService(const StartingRoomRepository& startingRoomRepository,
                        const PlayerProgressService& playerProgressService)
        : startingRoomRepository(startingRoomRepository), playerProgressService(playerProgressService) {}

    // The room scene of the highest-priority entry whose checkpoint is reached; nothing when no
    // entry applies (or the one that applies names no room scene).
    std::shared_ptr<RoomScene> GetStartingRoom() const;

private:
    const StartingRoomRepository& startingRoomRepository;
    const PlayerProgressService& playerProgressService;
};

}  // namespace Game
