/*
 * Loads the rooms file of every story into a two-level table and turns the flat records into
 * linked scenes. Neighbours are given by name in the file and become weak links between scene
 * objects.
 */
#include "GameController/Rooms/RoomRepository.h"

#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Generics/JsonFiles.h"
#include "GameController/Generics/StoryResourceFolderManager.h"

namespace Game {

RoomRepository::RoomRepository() {
    data.Clear();
    for (const auto& path : StoryResourceFolderManager::AllStoryPaths()) {
        const std::string resourcePath = StoryDataPath(path.ChapterFolder, path.StoryFolder, "rooms");
        const auto rawData = ConvertRoot<RoomJSON>(DataFile::Load(resourcePath), resourcePath);
        // Stories of one chapter share an inner table, so it is added only for the chapter's first
        // story.
        if (!data.Contains(path.ChapterFolder)) data.Add(path.ChapterFolder, {});
        data.Find(path.ChapterFolder)->Set(path.StoryFolder, BuildRoom(path.ChapterFolder, path.StoryFolder, rawData));
    }
}

// Each scene keeps a raw pointer to the room, so the room is created on the heap first. Moving the
// unique_ptr into the table later does not change that address.
std::unique_ptr<Room> RoomRepository::BuildRoom(const std::string& chapterFolder, const std::string& storyFolder,
                                                const RoomJSON& rawData) {
    auto room = std::make_unique<Room>(chapterFolder, storyFolder);
    // Every scene exists before any link is made, so a record may name a later neighbour.
    for (const auto& record : rawData.scenes) {
        room->Scenes.push_back(std::make_shared<RoomScene>(record.name, record.sceneName, room.get()));
    }
    for (const auto& record : rawData.scenes) {
        // Always finds a scene, as the first loop made one for each record. With equal names the
        // first match is returned, so links rely on names being unique.
        const auto scene = room->FindSceneByName(record.name);
        // A name that matches no scene yields a null pointer, which leaves that side without a
        // neighbour.
        if (record.left) scene->SetLeft(room->FindSceneByName(*record.left));
        if (record.right) scene->SetRight(room->FindSceneByName(*record.right));
        if (record.top) scene->SetTop(room->FindSceneByName(*record.top));
        if (record.bottom) scene->SetBottom(room->FindSceneByName(*record.bottom));
    }
    return room;
}

}  // namespace Game
