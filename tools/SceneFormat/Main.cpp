// scene_format: writes every .json file under Scenes/ (scenes, templates, item and music
// templates, animator controllers, the scene table) in the canonical layout, in place.
//
//     ./tools/format-scenes.sh                 (builds it into build/release and runs it)
//     ./tools/format-scenes.sh --check
// or, from the source folder with a build of your own:
//     cmake --build build/rel --target scene_format && build/rel/scene_format
//     build/rel/scene_format --check          (changes nothing; lists the files out of layout)
//     build/rel/scene_format --root <folder>  (the game's source folder; default: the current one)
//     build/rel/scene_format <file.json>...   (only these files)
//
// Exit status: 0 when every file is (or now is) in the layout, 1 when --check found files out
// of it, 2 when a file could not be read, parsed or written.

#include "tools/SceneFormat/SceneFormat.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool ReadFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::vector<fs::path> SceneFiles(const fs::path& root) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root / "Scenes", error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    fs::path root = ".";
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--check") {
            check = true;
        } else if (argument == "--root" && i + 1 < argc) {
            root = argv[++i];
        } else if (argument == "--help" || argument == "-h") {
            std::puts("usage: scene_format [--check] [--root <folder>] [<file.json>...]");
            return 0;
        } else if (argument.starts_with("--")) {
            std::fprintf(stderr, "scene_format: unknown option %s\n", argument.c_str());
            return 2;
        } else {
            files.emplace_back(argument);
        }
    }
    if (files.empty()) {
        files = SceneFiles(root);
        if (files.empty()) {
            std::fprintf(stderr, "scene_format: no .json file under %s\n", (root / "Scenes").string().c_str());
            return 2;
        }
    }

    int status = 0;
    size_t outOfLayout = 0;
    for (const fs::path& file : files) {
        std::string text;
        if (!ReadFile(file, text)) {
            std::fprintf(stderr, "scene_format: cannot read %s\n", file.string().c_str());
            status = 2;
            continue;
        }
        std::string error;
        const auto formatted = SceneFormat::Format(text, &error);
        if (!formatted) {
            std::fprintf(stderr, "scene_format: %s is not JSON: %s\n", file.string().c_str(), error.c_str());
            status = 2;
            continue;
        }
        if (*formatted == text) continue;
        ++outOfLayout;
        if (check) {
            std::printf("%s is not in the canonical layout\n", file.string().c_str());
        } else if (WriteFile(file, *formatted)) {
            std::printf("formatted %s\n", file.string().c_str());
        } else {
            std::fprintf(stderr, "scene_format: cannot write %s\n", file.string().c_str());
            status = 2;
        }
    }
    if (status == 0 && check && outOfLayout > 0) status = 1;
    return status;
}
