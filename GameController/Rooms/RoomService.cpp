/*
 * Gives access to the shared room table, looking a room up by chapter first and story second. The
 * returned pointer stays owned by the repository.
 */
#include "GameController/Rooms/RoomService.h"

namespace Game {

RoomService::RoomService() : roomRepository(RoomRepository::Instance()) {}

const RoomRepository::RoomTable& RoomService::Rooms() const { return roomRepository.Rooms(); }

Room* RoomService::Find(const std::string& chapter, const std::string& story) const {
    const auto* stories = roomRepository.Rooms().Find(chapter);
    if (!stories) return nullptr;
    const auto* room = stories->Find(story);
    return room ? room->get() : nullptr;
}

}  // namespace Game
