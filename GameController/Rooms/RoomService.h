#pragma once

#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Rooms/RoomRepository.h"

#include <string>

namespace Game {

class RoomService : public Singleton<RoomService> {
public:
    RoomService();

    const RoomRepository::RoomTable& Rooms() const;
    // The room of that chapter folder and story folder; nothing when either is absent.
    Room* Find(const std::string& chapter, const std::string& story) const;

private:
    RoomRepository& roomRepository;
};

}  // namespace Game
