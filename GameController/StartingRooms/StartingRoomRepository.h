#pragma once

#include "GameController/Checkpoints/CheckpointRepository.h"
#include "GameController/Generics/AbstractStaticDataRepository.h"
#include "GameController/Rooms/Room.h"
#include "GameController/StartingRooms/StartingRoomJSON.h"
#include "GameController/StartingRooms/StartingRoomScene.h"

#include <string>
#include <vector>

namespace Game {

// A story's starting rooms, keyed by their checkpoint's name.
class StartingRoomRepository : public AbstractStaticDataRepository<StartingRoomScene, StartingRoomFileJSON> {
public:
    // room may be nothing when the story has no room; the entries then have no room scene.
    StartingRoomRepository(std::string resourcePath, const CheckpointRepository& checkpointRepository,
                           const Room* room);

protected:
    // An entry whose checkpoint the story lacks is dropped with a warning; one whose scene name
    // matches no room scene is kept without a scene, with a warning.
    std::vector<StartingRoomScene> Deserialize(const StartingRoomFileJSON& rawData) override;

private:
    const CheckpointRepository& checkpointRepository;
    const Room* room;
};

}  // namespace Game
