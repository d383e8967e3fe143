/*
 * Deals the sliding tiles a random arrangement that can be solved. OnStart sizes the working lists
 * and starts the Shuffle sequence, which draws a pairing, turns it into tile targets and counts
 * its inversions, until an even count ends the loop and opens the board to presses. DrawPairing
 * runs the same draw from a given seed without touching any tile.
 */
#include "Puzzles/SlidingTiles/TileShuffling.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/SlidingTiles/SlideTileSmoothing.h"

namespace Game {

namespace {

int FirstUnchosen(const std::vector<bool>& chosen) {
    for (size_t i = 0; i < chosen.size(); ++i)
        if (!chosen[i]) return static_cast<int>(i);
    return -1;
}

int CountInversions(const std::vector<int>& permutation) {
    int count = 0;
    for (size_t i = 0; i < permutation.size(); ++i)
        for (size_t j = i + 1; j < permutation.size(); ++j)
            if (permutation[i] > permutation[j]) ++count;
    return count;
}

// Draws the pairing into `pairing`, marking `chosen`; both hold one entry per tile.
void DrawPairingInto(std::mt19937& generator, std::vector<int>& pairing, std::vector<bool>& chosen) {
    const int count = static_cast<int>(pairing.size());
    // With no tiles the range below would be 0 to -1, which the distribution does not allow.
    if (count == 0) return;
    std::uniform_int_distribution<int> pick(0, count - 1);
    for (int step = 0; step < count; ++step) {
        int a = pick(generator);
        int b = pick(generator);
        // A number already used is replaced by the first free tile. With three tiles, draws 0 and
        // 2 swap those two; if 0 and 2 come again, both become 1, which is paired with itself, and
        // the next step finds none free and stops.
        if (chosen[a]) a = FirstUnchosen(chosen);
        if (chosen[b]) b = FirstUnchosen(chosen);
        if (a == -1 || b == -1) break;
        pairing[a] = b;
        chosen[a] = true;
        pairing[b] = a;
        chosen[b] = true;
    }
}

}  // namespace

void TileShuffling::OnStart() {
    if (tiles.empty()) Engine::Log::Warning("Tile shuffling on {0} has no tiles to shuffle.", GetGameObject().Name());
    inversions.assign(tiles.size(), 0);
    tileWasChosen.assign(tiles.size(), false);
    StartSequence(Shuffle());
}

void TileShuffling::ResetShuffleParam() {
    noOfInversions = 0;
    tileWasChosen.assign(tiles.size(), false);
}

int TileShuffling::GetFirstUnchosenTile() const { return FirstUnchosen(tileWasChosen); }

int TileShuffling::GetTotalSeconds() { return static_cast<int>(Engine::Clock::UtcNowSeconds()); }

bool TileShuffling::IsSolvable() {
    // The pairing 2, 1, 0 has three inversions, an odd count, so it is refused and drawn again; an
    // empty list gives 0 and passes.
    noOfInversions = CountInversions(inversions);
    return noOfInversions % 2 == 0;
}

bool TileShuffling::IsEvenPermutation(const std::vector<int>& permutation) {
    return CountInversions(permutation) % 2 == 0;
}

std::vector<int> TileShuffling::DrawPairing(int tileCount, int seed) {
    std::mt19937 generator(static_cast<std::mt19937::result_type>(seed));
    std::vector<int> pairing(static_cast<size_t>(std::max(tileCount, 0)), 0);
    std::vector<bool> chosen(pairing.size(), false);
    DrawPairingInto(generator, pairing, chosen);
    return pairing;
}

void TileShuffling::DrawAttempt(std::mt19937& generator) {
    DrawPairingInto(generator, inversions, tileWasChosen);
    // Targets come from homes, not from earlier targets, so an attempt does not build on the one
    // before it.
    for (size_t a = 0; a < inversions.size(); ++a) {
        auto* tile = tiles[a].Get();
        const auto* home = tiles[static_cast<size_t>(inversions[a])].Get();
        if (tile && home) tile->targetPosition = home->correctPosition;
    }
}

Engine::Sequence TileShuffling::Shuffle() {
    while (true) {
        ResetShuffleParam();
        co_await Engine::WaitForSeconds(AttemptDelay);
        // The seed changes once a second, so attempts within the same second draw the same
        // pairing.
        std::mt19937 generator(static_cast<std::mt19937::result_type>(GetTotalSeconds()));
        DrawAttempt(generator);
        if (IsSolvable()) break;
    }
    isClickable = true;
}

void TileShuffling::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TileShuffling>("TileShuffling").Field("tiles", &TileShuffling::tiles);
}

}  // namespace Game
