#pragma once

// What the fuzz targets share: a quiet headless world over the game's own resources, made
// fresh for every input so that no input sees another's state.

#include "Chapters/GameTypes.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Testing/TestWorld.h"
#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Generics/StoryResourceFolderManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Fuzz {

// The story whose files the inputs stand for, unless a target picks one of the others.
constexpr const char* Chapter = "Chapter7";
constexpr const char* Story = "HomeStory";
constexpr const char* DataFileNames[] = {"rooms",         "checkpoints",    "hints",        "items",
                                         "languages",     "soundtracks",    "starting_rooms", "achievements",
                                         "character_stages"};

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// One of the four stories, picked by the input itself (the same input picks the same story).
inline Game::StoryPath PickStory(const std::string& text) {
    const auto paths = Game::StoryResourceFolderManager::AllStoryPaths();
    return paths[std::hash<std::string>{}(text) % paths.size()];
}

// A world whose resources are the shipped files; every singleton of the game state starts over.
class Session {
public:
    Session() {
        static const bool registered = [] {
            Game::RegisterGameTypes();
            Engine::Files::SetSyncToDisk(false);
            return true;
        }();
        (void)registered;
        Game::ProviderRegistry::ResetAll();
        world = std::make_unique<Engine::Testing::TestWorld>();
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
    }
    ~Session() {
        Game::ProviderRegistry::ResetAll();
        world.reset();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Engine::Testing::TestWorld& World() { return *world; }

    // Every story but the fuzzed one gets empty data files: each input then pays for reading one
    // story's data, not four.
    void EmptyOtherStories(const std::string& fuzzedStory = Story) {
        for (const auto& path : Game::StoryResourceFolderManager::AllStoryPaths()) {
            if (path.StoryFolder == fuzzedStory) continue;
            for (const char* name : DataFileNames) {
                world->SetResource(Game::StoryDataPath(path.ChapterFolder, path.StoryFolder, name), "{}");
            }
        }
    }

private:
    std::unique_ptr<Engine::Testing::TestWorld> world;
};

}  // namespace Fuzz
