#pragma once

#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/SaveWriter.h"
#include "Engine/Platform/StoredSettings.h"
#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Generics/StoryResourceFolderManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

// A fresh game state for each test: an empty temporary save folder, a resource root that holds
// only the texts a test puts there (Resources::SetOverride or files under resourceRoot), no
// singletons, a fixed clock, and a captured log.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEchoToStderr(false);
        const auto base = std::filesystem::temp_directory_path() /
                          ("game-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        saveFolder = base / "save";
        resourceRoot = base / "resources";
        std::filesystem::create_directories(saveFolder);
        std::filesystem::create_directories(resourceRoot);
        Engine::Paths::SetPersistentDataPath(saveFolder);
        Engine::Paths::SetResourceRoot(resourceRoot);
        ResetSingletons();
        Engine::Resources::ClearOverrides();
        Engine::Clock::Reset();
        Engine::Clock::SetUtcNowOverride(1'700'000'000);
    }

    void TearDown() override {
        ResetSingletons();
        Engine::Resources::ClearOverrides();
        Engine::Clock::Reset();
        Engine::Files::SetBeforeRenameHook(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(saveFolder.parent_path(), ignored);
        Engine::Log::SetEchoToStderr(true);
    }

    static void ResetSingletons() {
        Game::ProviderRegistry::ResetAll();
        Engine::StoredSettings::ResetInstance();
        Engine::SaveWriter::ResetInstance();
    }

    // Puts a data file where the resources find it ("Data/Chapter7/HomeStory/checkpoints").
    void SetDataFile(const std::string& resourcePath, const std::string& json) {
        Engine::Resources::SetOverride(resourcePath, json);
    }

    // Gives every story (but `exceptStory`, when named) an empty file of that name, so only the
    // files a test sets hold data.
    void SetEmptyStoryFiles(const std::string& fileName, const std::string& exceptStory = "") {
        for (const auto& path : Game::StoryResourceFolderManager::AllStoryPaths()) {
            if (path.StoryFolder == exceptStory) continue;
            SetDataFile(Game::StoryDataPath(path.ChapterFolder, path.StoryFolder, fileName), "{}");
        }
    }

    std::filesystem::path SavePath(const std::string& relative) const { return saveFolder / relative; }

    // The text of a save file ("<missing>" when there is none), and a save file written by hand.
    std::string SaveFileText(const std::string& relative) const {
        return Engine::Files::Read(SavePath(relative)).value_or("<missing>");
    }
    void WriteSaveFile(const std::string& relative, const std::string& text) const {
        Engine::Files::WriteAtomic(SavePath(relative), text);
    }

    std::filesystem::path saveFolder;
    std::filesystem::path resourceRoot;
    Engine::LogCapture log;
};
