#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <random>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SlideTileSmoothing;

// Shuffles the sliding tiles when the scene starts: each attempt exchanges random pairs of tiles
// (every tile chosen once; a tile paired with itself stays home), drawn from a generator of the
// shuffle's own seeded with the current whole UTC second, and attempts are repeated 0.1 s apart
// until the arrangement can be solved. Only then does the board take taps. The empty block is not
// among the tiles and stays in its home cell.
class TileShuffling : public Engine::Component {
public:
    static constexpr float AttemptDelay = 0.1f;

    // Set per scene object: every tile but the empty block.
    std::vector<Engine::Handle<SlideTileSmoothing>> tiles;

    bool IsClickable() const { return isClickable; }
    // The pairing of the last attempt: tile a went to the home of tile inversions[a].
    const std::vector<int>& Inversions() const { return inversions; }

    void ResetShuffleParam();
    int GetFirstUnchosenTile() const;
    static int GetTotalSeconds();
    bool IsSolvable();

    // The pairing drawn from a seed (the same seed gives the same pairing).
    static std::vector<int> DrawPairing(int tileCount, int seed);
    // With the empty block in its home cell an arrangement can be solved exactly when it is an
    // even permutation of the tiles, whatever the board's width.
    static bool IsEvenPermutation(const std::vector<int>& permutation);

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Shuffle();
    void DrawAttempt(std::mt19937& generator);

    std::vector<bool> tileWasChosen;
    std::vector<int> inversions;
    int noOfInversions = 0;
    bool isClickable = false;
};

}  // namespace Game
