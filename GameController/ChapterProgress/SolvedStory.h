#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Game {

// A finished story: its story folder and its chapter folder. Two are equal when both names are.
struct SolvedStory {
    std::string Name;
    std::string ChapterName;
};

inline bool operator==(const SolvedStory& a, const SolvedStory& b) {
    return a.Name == b.Name && a.ChapterName == b.ChapterName;
}

}  // namespace Game

template <>
struct std::hash<Game::SolvedStory> {
    std::size_t operator()(const Game::SolvedStory& story) const noexcept {
        const std::size_t name = std::hash<std::string>{}(story.Name);
        const std::size_t chapter = std::hash<std::string>{}(story.ChapterName);
        return name ^ (chapter + 0x9e3779b97f4a7c15ULL + (name << 6) + (name >> 2));
    }
};
