/*
 * Restores a board of hexagon tiles from one stored string, writes a tile's part back when that
 * tile saves, and tests the whole board when a tile reports a press. Start-up subscribes to the
 * tiles and then applies the stored counts; after that the tiles' Saved and Pressed events drive
 * the work. Part i of the stored string belongs to hexagons[i], so reordering that list hands
 * saved turns to other tiles. A solved board reaches the checkpoint and then changes scene.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeHexagonRoot.h"

#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeHexagon.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleValues.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

// For sides 0 to 5 the table equals ((j + 3) % 6) / 2: the facing side lies three steps further
// round, and two consecutive sides share one colour entry. Side 1 faces side 4, which gives entry
// 2.
int TempleSnakeHexagonRoot::GetNeighbourIdxState(int j) {
    switch (j) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 2;
        case 3: return 0;
        case 4: return 0;
        case 5: return 1;
        default: return 2;
    }
}

void TempleSnakeHexagonRoot::BufferedOnStart() {
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    for (const auto& hexagon : hexagons) {
        auto* tile = hexagon.Get();
        if (!tile) continue;
        subscriptions.Add(tile->Pressed.Subscribe([this](void*, const Engine::EventArgs&) { OnPressed(); }));
        subscriptions.Add(tile->Saved.Subscribe([this, tile](void*, const Engine::EventArgs&) { OnSaved(*tile); }));
    }
    const std::string value = LoadStateFromEnvironment();
    // By the time this reports false, the tiles without a readable part have been set to 0 turns,
    // so the counts joined below form a complete value that replaces the unusable one.
    if (!SetHexagonStates(value)) {
        StoredValue::WarnUnusable(key, value);
        if (auto* storage = GameController::Instance().EnvironmentStorage()) storage->Set(key, JoinedCounts());
    }
}

// The handlers capture this, so they must not outlive the component.
void TempleSnakeHexagonRoot::OnDestroy() { subscriptions.Clear(); }

std::string TempleSnakeHexagonRoot::LoadStateFromEnvironment() {
    auto* storage = GameController::Instance().EnvironmentStorage();
    if (storage) {
        if (auto stored = StoredValue::Text(storage, key)) return *stored;
    }
    // A board of three tiles starts as "0_0_0".
    const std::string value = JoinValues(std::vector<std::string>(hexagons.size(), std::to_string(initialState)), separator);
    if (storage) storage->Set(key, value);
    return value;
}

bool TempleSnakeHexagonRoot::SetHexagonStates(const std::string& value) {
    // Only the first character of separator is used for splitting here, so a longer separator
    // would no longer match what JoinValues writes.
    const auto parts = StoredValue::Split(value, *separator);
    bool readable = true;
    // The loop follows the tiles, not the parts: surplus parts are ignored, while a short value
    // fails. With three tiles and "1_2", the third tile gets 0 and the result is false.
    for (size_t i = 0; i < hexagons.size(); ++i) {
        const auto count = i < parts.size()
                               ? StoredValue::ParseInt(parts[i], StoredRange::Index(TempleSnakeHexagon::TurnsPerRound))
                               : std::nullopt;
        if (!count) readable = false;
        if (auto* tile = hexagons[i].Get()) tile->LoadStateFromEnvironment(count.value_or(0));
    }
    return readable;
}

std::string TempleSnakeHexagonRoot::JoinedCounts() const {
    std::vector<std::string> counts;
    // An empty handle still adds a "0", which keeps the later parts lined up with their tiles.
    for (const auto& hexagon : hexagons) counts.push_back(std::to_string(hexagon.Get() ? hexagon->NumberOfClicks() : 0));
    return JoinValues(counts, separator);
}

// Compares addresses, so the argument must be the very object held in the list, not a copy.
int TempleSnakeHexagonRoot::GetIndex(const TempleSnakeHexagon& hexagon) const {
    for (size_t i = 0; i < hexagons.size(); ++i) {
        if (hexagons[i].Get() == &hexagon) return static_cast<int>(i);
    }
    Engine::Log::Warning(HexagonNotFoundWarning);
    return 0;
}

void TempleSnakeHexagonRoot::OnSaved(const TempleSnakeHexagon& hexagon) {
    auto* storage = GameController::Instance().EnvironmentStorage();
    if (storage) {
        auto parts = SplitValue(StoredValue::Text(storage, key).value_or(""), separator);
        const auto index = static_cast<size_t>(GetIndex(hexagon));
        // Makes sure the slot exists before it is written: if only one part is stored and tile 2
        // saves, the list grows to three parts and part 1 is filled with "0".
        if (parts.size() <= index) parts.resize(index + 1, std::to_string(initialState));
        parts[index] = std::to_string(hexagon.NumberOfClicks());
        storage->Set(key, JoinValues(parts, separator));
    }
    PlaySound();
}

// Stops at the first mismatch. Two tiles that name each other as neighbours are compared once from
// each side.
bool TempleSnakeHexagonRoot::IsSolved() const {
    for (const auto& hexagon : hexagons) {
        const auto* tile = hexagon.Get();
        if (!tile) continue;
        const auto& sides = tile->Neighbours();
        for (size_t j = 0; j < sides.size(); ++j) {
            const auto* other = sides[j].Get();
            // A side without a neighbour sets no condition.
            if (!other) continue;
            const auto& own = tile->States();
            const auto& theirs = other->States();
            // Sides 0 and 1 use entry 0, sides 2 and 3 entry 1, sides 4 and 5 entry 2. For j = 1
            // this tile's entry 0 must therefore equal the neighbour's entry 2.
            const size_t ownIndex = j / 2;
            const auto otherIndex = static_cast<size_t>(GetNeighbourIdxState(static_cast<int>(j)));
            // A tile with too few colours can never match.
            if (ownIndex >= own.size() || otherIndex >= theirs.size()) return false;
            if (own[ownIndex] != theirs[otherIndex]) return false;
        }
    }
    return true;
}

void TempleSnakeHexagonRoot::OnPressed() {
    if (IsSolved()) ReachCheckpoint();
}

void TempleSnakeHexagonRoot::PlaySound() const {
    if (auto* player = sound.Get()) player->PlaySound();
}

void TempleSnakeHexagonRoot::ReachCheckpoint() {
    ReachStoryCheckpoint(checkpoint);
    ChangeToRoomScene(sceneName, *this);
}

void TempleSnakeHexagonRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleSnakeHexagonRoot, BufferedMonoBehaviour>("TempleSnakeHexagonRoot")
        .Field("hexagons", &TempleSnakeHexagonRoot::hexagons)
        .Field("checkpointName", &TempleSnakeHexagonRoot::checkpointName)
        .Field("sceneName", &TempleSnakeHexagonRoot::sceneName)
        .Field("key", &TempleSnakeHexagonRoot::key)
        .Field("sound", &TempleSnakeHexagonRoot::sound);
}

}  // namespace Game
