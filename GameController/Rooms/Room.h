#pragma once

#include "GameController/Rooms/RoomScene.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

// One story's room: its chapter and story folders and its scenes in the rooms file's order.
class Room {
public:
    Room(std::string chapterName, std::string storyName, std::vector<std::shared_ptr<RoomScene>> scenes = {});
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    // The first scene with exactly that name (case-sensitive), or nothing.
    std::shared_ptr<RoomScene> FindSceneByName(const std::string& name) const;

    std::string ChapterName;
    std::string StoryName;
    std::vector<std::shared_ptr<RoomScene>> Scenes;
};

// Rooms compare by chapter and story.
inline bool operator==(const Room& a, const Room& b) {
    return a.ChapterName == b.ChapterName && a.StoryName == b.StoryName;
}

// The same for two possibly missing rooms: two nothings are equal.
inline bool SameRoom(const Room* a, const Room* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

}  // namespace Game

template <>
struct std::hash<Game::Room> {
    size_t operator()(const Game::Room& room) const {
        return std::hash<std::string>{}(room.ChapterName + "/" + room.StoryName);
    }
};
