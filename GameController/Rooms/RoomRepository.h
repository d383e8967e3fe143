#pragma once

#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomJSON.h"

#include "Engine/Platform/OrderedMap.h"

#include <memory>
#include <string>

namespace Game {

// The rooms of every story of the folder table, loaded once at first use and never rebuilt, so a
// room scene obtained once stays the same object for the run.
class RoomRepository : public Singleton<RoomRepository> {
public:
    using RoomTable = Engine::OrderedMap<std::string, Engine::OrderedMap<std::string, std::unique_ptr<Room>>>;

    RoomRepository();

    // Chapter folder -> story folder -> room, in the folder table's order.
    const RoomTable& Rooms() const { return data; }

    // Builds one room from its file's records (neighbours may name later scenes).
    static std::unique_ptr<Room> BuildRoom(const std::string& chapterFolder, const std::string& storyFolder,
                                           const RoomJSON& rawData);

private:
    RoomTable data;
};

}  // namespace Game
