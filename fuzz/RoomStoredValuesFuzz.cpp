// An input is a room scene and the values its keys hold in the environment storage. The first
// line picks the scene among the room scenes of every story (the same line, the same scene; a
// plain number n picks the n-th, round them); each further line is a value, given to the keys that scene reads in the
// order it first reads them, and round again when the lines run out. The scene is loaded over
// them, played for a second, and its first arrow is tapped.

#include "FuzzSupport.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Numbers.h"
#include "Engine/Testing/PointerDriver.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"
#include "GameController/Rooms/RoomService.h"

#include <map>
#include <set>
#include <vector>

namespace {

struct RoomSceneRef {
    std::string story;
    std::shared_ptr<Game::RoomScene> scene;
};

std::vector<RoomSceneRef> RoomScenes() {
    std::vector<RoomSceneRef> scenes;
    for (const auto& [chapter, stories] : Game::RoomService::Instance().Rooms()) {
        for (const auto& [story, room] : stories) {
            if (!room) continue;
            for (const auto& scene : room->Scenes) {
                if (scene && Engine::World::Current().Scenes().PathOf(scene->SceneName())) scenes.push_back({story, scene});
            }
        }
    }
    return scenes;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Loads the room scene over the values and plays it; the keys it read, in the order first read.
std::vector<std::string> Play(size_t index, const std::vector<std::string>& values, const std::vector<std::string>& keys) {
    Fuzz::Session session;
    auto& world = session.World();
    const auto scenes = RoomScenes();
    if (index >= scenes.size()) return {};
    const std::shared_ptr<Game::RoomScene> scene = scenes[index].scene;
    auto& controller = Game::GameController::Instance();
    controller.SetCurrentScene(scene);
    auto* storage = controller.EnvironmentStorage();
    if (!storage) return {};
    if (!values.empty()) {
        std::vector<std::string> assigned;
        for (size_t i = 0; i < keys.size(); ++i) assigned.push_back(values[i % values.size()]);
        storage->Set(keys, assigned);
    }
    std::vector<std::string> read;
    std::set<std::string> seen;
    storage->SetReadObserver([&](const std::string& key) {
        if (seen.insert(key).second) read.push_back(key);
    });
    world.SetFrameTime(0.05f);
    world.LoadScene(scene->SceneName());
    world.Step(20);
    Engine::Testing::PointerDriver pointer{world};
    for (const char* arrow : {"LeftArrow", "RightArrow", "TopArrow", "BottomArrow"}) {
        auto* object = world.FindAny(std::string("Room/RoomInterface/Arrows/") + arrow);
        if (!object || !object->ActiveInHierarchy()) continue;
        pointer.TapUi(*object);
        break;
    }
    world.Step(5);
    if (auto* still = controller.EnvironmentStorage()) still->SetReadObserver(nullptr);
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto lines = Lines(Fuzz::Text(data, size));
    static const size_t count = [] {
        Fuzz::Session session;
        return RoomScenes().size();
    }();
    if (count == 0) return 0;
    const auto number = Engine::Numbers::ParseInt64(lines.front());
    const size_t index = number && *number >= 0 ? static_cast<size_t>(*number) % count
                                                : std::hash<std::string>{}(lines.front()) % count;
    // The keys of a scene, read once over an empty storage.
    static std::map<size_t, std::vector<std::string>> keysOf;
    if (!keysOf.count(index)) keysOf[index] = Play(index, {}, {});
    Play(index, std::vector<std::string>(lines.begin() + 1, lines.end()), keysOf[index]);
    return 0;
}
