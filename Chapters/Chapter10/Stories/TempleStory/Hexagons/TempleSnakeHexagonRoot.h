#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;
class TempleSnakeHexagon;
struct Checkpoint;

// The snake board: keeps every tile's turn count in one stored value joined with "_", and when a
// turn ends with equal colours on every side where two tiles meet, reaches its checkpoint and
// moves to another room scene.
class TempleSnakeHexagonRoot : public BufferedMonoBehaviour {
public:
    static constexpr int initialState = 0;
    static constexpr const char* separator = "_";
    static constexpr const char* HexagonNotFoundWarning = "Something went wrong! Could not find hexagon!";

    // Editor fields.
    std::vector<Engine::Handle<TempleSnakeHexagon>> hexagons;
    std::string checkpointName;
    std::string sceneName;
    std::string key;
    Engine::Handle<SoundManager> sound;

    // The colour entry of the neighbour that faces side j of a tile.
    static int GetNeighbourIdxState(int j);
    // Every shared side shows one colour on both tiles.
    bool IsSolved() const;

    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The stored value, first storing one "0" per tile when there is none.
    std::string LoadStateFromEnvironment();
    // Applies a stored value (a turn count out of range is taken round); reports whether every
    // tile had a readable part (the others count as 0 turns).
    bool SetHexagonStates(const std::string& value);
    std::string JoinedCounts() const;
    int GetIndex(const TempleSnakeHexagon& hexagon) const;
    void OnSaved(const TempleSnakeHexagon& hexagon);
    void OnPressed();
    void PlaySound() const;
    void ReachCheckpoint();

    const Checkpoint* checkpoint = nullptr;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
