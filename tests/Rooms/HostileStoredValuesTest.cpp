// Every room scene of the four stories, loaded over hostile values under each key it reads from
// the environment storage: nothing may crash, no frame may hang, and a tap must still answer.
//
// For each room scene the keys are first recorded (the storage tells every key read) while the
// scene loads at a few moments of the story: nothing reached, every puzzle of the room ready to be
// solved (its checkpoint's requirements reached, itself not), and everything reached. Then, at
// each moment, the scene is loaded once per hostile kind with every recorded key holding it, and
// once per key with that key alone holding a kind picked in turn, so that a value that another
// key's value hides is met too.

#include "tests/Support/ShippedRoomTestSupport.h"

#include "Engine/Platform/Files.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/Hints/Hint.h"
#include "GameController/Hints/HintService.h"
#include "GameController/Rooms/RoomScene.h"

#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct HostileKind {
    const char* name;
    std::string value;
    // Written into the save file as this JSON text instead of a string (the value is unused).
    const char* json = nullptr;
};

std::string Repeated(const std::string& part, size_t times) {
    std::string text;
    text.reserve(part.size() * times);
    for (size_t i = 0; i < times; ++i) text += part;
    return text;
}

const std::vector<HostileKind>& HostileKinds() {
    static const std::vector<HostileKind> kinds = {
        {"empty", ""},
        {"int max", "2147483647"},
        {"int min", "-2147483648"},
        {"beyond int", "2147483648"},
        {"beyond int64", "-99999999999999999999999"},
        {"minus one", "-1"},
        {"a half", "0.5"},
        {"nan", "nan"},
        {"huge decimal", "1e300"},
        {"unknown name", "NOT_ONE_OF_ITS_NAMES"},
        {"long list", Repeated("2147483647_", 5000)},
        {"invalid UTF-8", "\xff\xfe\xc3\x28\x80 \xed\xa0\x80"},
        {"a list", "1_0_2_1"},
        {"a cell", "4,-3,0"},
        {"a far position", "100000_100000_0"},
        {"another name", "UP_WITH_FISH"},
        {"a number in the file", "", "2147483647"},
        {"an object in the file", "", "{\"value\": \"1\"}"},
    };
    return kinds;
}

// One frame's work on this thread; a busy machine does not lengthen it.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The longest a frame may work: 100 ms in the optimised build, a hang detector in a debug or
// sanitized one, where loading a room scene alone can take that long.
#if defined(__SANITIZE_ADDRESS__)
#define HOSTILE_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOSTILE_TEST_SANITIZED 1
#endif
#endif
#if defined(NDEBUG) && !defined(HOSTILE_TEST_SANITIZED)
constexpr double FrameBound = 0.1;
#else
constexpr double FrameBound = 2.0;
#endif

struct Figures {
    size_t scenes = 0, keys = 0, loads = 0;
    double longestFrame = 0;
    std::string longestWhere;
};

// A moment of the story: the checkpoints reached, in an order the graph allows.
using Moment = std::vector<std::string>;

// A shard: the story and which third of its room scenes (the n-th, n + 3-th, ...), so that each
// test stays short under the sanitizers and the shards run side by side.
struct Shard {
    const char* story;
    size_t part;
};
constexpr size_t Parts = 3;

class HostileStoredValuesTest : public ShippedRoomTest, public ::testing::WithParamInterface<Shard> {
protected:
    // Thousands of saves are written: atomically still, but not pushed to the disk each time.
    HostileStoredValuesTest() { Engine::Files::SetSyncToDisk(false); }
    ~HostileStoredValuesTest() override { Engine::Files::SetSyncToDisk(true); }

    // The room scenes of the story that are in the scene table, in the rooms data's order.
    std::vector<std::string> RoomScenes(const std::string& story) {
        std::vector<std::string> names;
        Game::Room* room = FindRoom(story);
        if (!room) return names;
        for (const auto& scene : room->Scenes) {
            if (scene && Engine::World::Current().Scenes().PathOf(scene->SceneName())) names.push_back(scene->Name());
        }
        return names;
    }

    // The moments at which the scene is loaded (see the top of the file), without repeats.
    std::vector<Moment> Moments(const std::string& story, const std::string& roomScene) {
        ClearSaves();
        StartRun(story, roomScene);
        const auto& all = Controller().CheckpointService()->Checkpoints();
        std::map<std::string, size_t> order;
        Moment everything;
        for (const auto& [name, checkpoint] : all) {
            order[name] = order.size();
            everything.push_back(name);
        }
        std::vector<Moment> moments = {{}};
        for (const auto& [id, hint] : Controller().HintService()->Hints()) {
            if (!hint.RoomScene || hint.RoomScene->Name() != roomScene || !hint.Checkpoint) continue;
            std::set<std::string> needed;
            std::vector<const Game::Checkpoint*> open(hint.Checkpoint->Required.begin(), hint.Checkpoint->Required.end());
            while (!open.empty()) {
                const Game::Checkpoint* next = open.back();
                open.pop_back();
                if (!next || !needed.insert(next->Name).second) continue;
                open.insert(open.end(), next->Required.begin(), next->Required.end());
            }
            Moment moment(needed.begin(), needed.end());
            std::sort(moment.begin(), moment.end(), [&](const auto& a, const auto& b) { return order[a] < order[b]; });
            moments.push_back(moment);
        }
        moments.push_back(everything);
        std::sort(moments.begin(), moments.end());
        moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
        return moments;
    }

    void ClearSaves() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(world.PersistentPath(), ignored)) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }

    // Writes the story's environment file with every key holding the JSON text.
    void WriteJsonValues(const std::string& story, const std::vector<std::string>& keys, const char* json) {
        std::string chapter;
        for (const auto& [chapterName, stories] : Game::RoomService::Instance().Rooms()) {
            for (const auto& [storyName, room] : stories) {
                if (storyName == story) chapter = chapterName;
            }
        }
        std::string text = "{\"entries\": [";
        for (size_t i = 0; i < keys.size(); ++i) {
            text += (i ? ", " : "") + std::string("{\"key\": ") + Engine::Json(keys[i]).dump() + ", \"value\": " + json + "}";
        }
        text += "]}";
        const auto folder = world.PersistentPath() / chapter / story;
        std::filesystem::create_directories(folder);
        Engine::Files::WriteAtomic(folder / Game::EnvironmentStorage::FileName, text);
    }

    // Loads the scene over the moment and the stored values, steps it frame by frame and taps.
    // Returns the keys the scene read. `tapCheck` is set by the first, calm load of a moment.
    std::set<std::string> Load(const std::string& story, const std::string& roomScene, const Moment& moment,
                               const std::vector<std::pair<std::string, std::string>>& values, const char* json,
                               const std::vector<std::string>& jsonKeys, const std::string& what) {
        SCOPED_TRACE(story + "/" + roomScene + " " + what);
        ClearSaves();
        if (json) WriteJsonValues(story, jsonKeys, json);
        RoomProgress progress;
        progress.Reached(moment);
        for (const auto& [key, value] : values) progress.Set(key, value);
        std::set<std::string> read;
        EXPECT_NO_FATAL_FAILURE(StartRun(story, roomScene, progress));
        if (HasFatalFailure()) return read;
        Controller().EnvironmentStorage()->SetReadObserver([&read](const std::string& key) { read.insert(key); });
        world.LoadScene(Controller().CurrentRoomScene()->SceneName());
        const int frames = static_cast<int>(0.8 / world.FrameTime());
        for (int frame = 0; frame < frames; ++frame) Frame(roomScene + " " + what);
        ++figures.loads;

        const bool answered = TapAnswers(roomScene);
        if (!tapChecked) {
            tapChecked = true;
            calmTapAnswers = answered;
        } else if (calmTapAnswers) {
            EXPECT_TRUE(answered) << "the room no longer answers a tap";
        }
        if (auto* storage = Controller().EnvironmentStorage()) storage->SetReadObserver(nullptr);
        world.Log().Clear();
        return read;
    }

    void Frame(const std::string& where) {
        const double start = ThreadSeconds();
        world.Step();
        const double took = ThreadSeconds() - start;
        if (took > figures.longestFrame) {
            figures.longestFrame = took;
            figures.longestWhere = where;
        }
        EXPECT_LT(took, FrameBound) << "a frame of " << where << " worked " << took << " s";
    }

    // Once an animation that holds the player's input has ended (a stored value may resume one), a
    // tap on the room's first arrow moves to its neighbour; a room without arrows opens its
    // settings menu.
    bool TapAnswers(const std::string& roomScene) {
        if (!StepUntil([] { return !Controller().IsAnimationPlaying(); }, 15)) return false;
        if (CurrentRoomSceneName() != roomScene) return true;  // the animation's end moved on
        for (const char* arrow : {"LeftArrow", "RightArrow", "TopArrow", "BottomArrow"}) {
            const std::string path = std::string("Room/RoomInterface/Arrows/") + arrow;
            if (!Find(path)) continue;
            TapUi(path);
            return StepUntil([&] { return CurrentRoomSceneName() != roomScene; }, 3);
        }
        if (!Find("Hud/SettingsMenu/SettingsButton")) return false;
        TapUi("Hud/SettingsMenu/SettingsButton");
        return StepUntil([&] { return Find("Hud/SettingsMenu/SoundsItem") != nullptr; }, 1);
    }

    void Run(const std::string& story, size_t part) {
        const auto scenes = RoomScenes(story);
        ASSERT_FALSE(scenes.empty()) << story;
        const auto& kinds = HostileKinds();
        size_t turn = part;
        for (size_t index = part; index < scenes.size(); index += Parts) {
            const std::string& roomScene = scenes[index];
            ++figures.scenes;
            std::set<std::string> sceneKeys;
            for (const Moment& moment : Moments(story, roomScene)) {
                const std::string at = "after " + std::to_string(moment.size()) + " checkpoints";
                tapChecked = false;
                const auto read = Load(story, roomScene, moment, {}, nullptr, {}, at);
                if (read.empty()) continue;
                const std::vector<std::string> keys(read.begin(), read.end());
                sceneKeys.insert(read.begin(), read.end());
                for (const auto& kind : kinds) {
                    std::vector<std::pair<std::string, std::string>> values;
                    if (!kind.json) {
                        for (const auto& key : keys) values.emplace_back(key, kind.value);
                    }
                    Load(story, roomScene, moment, values, kind.json, keys, at + ", every key " + kind.name);
                }
                for (const auto& key : keys) {
                    const auto& kind = kinds[turn++ % kinds.size()];
                    std::vector<std::pair<std::string, std::string>> values;
                    if (!kind.json) values.emplace_back(key, kind.value);
                    Load(story, roomScene, moment, values, kind.json, {key}, at + ", \"" + key + "\" " + kind.name);
                }
            }
            figures.keys += sceneKeys.size();
        }
        std::cout << "[ figures  ] " << story << " part " << part + 1 << ": " << figures.scenes << " room scenes, " << figures.keys
                  << " keys, " << figures.loads << " loads; longest frame " << figures.longestFrame * 1000
                  << " ms (" << figures.longestWhere << ")\n";
    }

    Figures figures;
    bool tapChecked = false;
    bool calmTapAnswers = false;
};

TEST_P(HostileStoredValuesTest, NoStoredValueCrashesHangsOrBlocksTheRoom) { Run(GetParam().story, GetParam().part); }

std::vector<Shard> Shards() {
    std::vector<Shard> shards;
    for (const char* story : {"HomeStory", "CatacombsStory", "DesertStory", "TempleStory"}) {
        for (size_t part = 0; part < Parts; ++part) shards.push_back({story, part});
    }
    return shards;
}

INSTANTIATE_TEST_SUITE_P(Stories, HostileStoredValuesTest, ::testing::ValuesIn(Shards()), [](const auto& info) {
    return std::string(info.param.story) + "Part" + std::to_string(info.param.part + 1);
});

}  // namespace
