/*
 * Picks the resume scene by walking the entries from the highest priority down to the first
 * reached checkpoint.
 */
#include "GameController/StartingRooms/StartingRoomService.h"

#include <algorithm>
#include <vector>

namespace Game {

std::shared_ptr<RoomScene> StartingRoomService::GetStartingRoom() const {
    std::vector<const StartingRoomScene*> entries;
    for (const auto& [name, entry] : startingRoomRepository.Data()) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(),
              [](const StartingRoomScene* a, const StartingRoomScene* b) { return a->Priority > b->Priority; });
    for (const StartingRoomScene* entry : entries) {
        // With priorities 0 and 1 reached but not 2, entry 1 decides. A missing scene there ends
        // the search too.
        if (playerProgressService.HasReached(entry->Checkpoint->Name)) return entry->RoomScene;
    }
    return nullptr;
}

}  // namespace Game
