/*
 * Gives a test a folder that lives as long as the object, named from a random number and the
 * process id so that parallel runs stay apart.
 */
#pragma once

#include "Engine/Platform/Files.h"

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

// A fresh folder under the system temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder()
        : path(std::filesystem::temp_directory_path() /
               ("platform-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal without throwing a filesystem error,
        // which would end the program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Read(const std::filesystem::path& relative) const {
        return Engine::Files::Read(path / relative).value_or("<missing>");
    }

    const std::filesystem::path path;
};
