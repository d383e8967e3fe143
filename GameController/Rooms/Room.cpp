/*
 * Builds a room and finds its scenes by a linear search in list order.
 */
#include "GameController/Rooms/Room.h"

namespace Game {

// Scenes passed in are stored as they are; their Room() pointer is not set here.
Room::Room(std::string chapterName, std::string storyName, std::vector<std::shared_ptr<RoomScene>> scenes)
    : ChapterName(std::move(chapterName)), StoryName(std::move(storyName)), Scenes(std::move(scenes)) {}

std::shared_ptr<RoomScene> Room::FindSceneByName(const std::string& name) const {
    for (const auto& scene : Scenes) {
        // Empty entries in the list are skipped.
        if (scene && scene->Name() == name) return scene;
    }
    return nullptr;
}

}  // namespace Game
