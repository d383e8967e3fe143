#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// The records of a story's soundtracks data file.
struct SoundtrackConditionalJSON {
    std::string checkpoint_name;
    std::string soundtrack;
};

struct RoomSoundtrackDataJSON {
    std::string room_name;
    std::string default_soundtrack;
    // Absent in the file: none.
    std::vector<SoundtrackConditionalJSON> conditionals;
};

struct SoundtrackFileJSON {
    // Empty when the file names none.
    std::string global_soundtrack;
    std::vector<RoomSoundtrackDataJSON> rooms;
};

void from_json(const Engine::Json& json, SoundtrackConditionalJSON& record);
void from_json(const Engine::Json& json, RoomSoundtrackDataJSON& record);
void from_json(const Engine::Json& json, SoundtrackFileJSON& record);

}  // namespace Game
