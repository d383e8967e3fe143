#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace Game {

class HomeFrogBehaviour;
class HomeFrogResetBehaviour;
class HomeLilyPadBehaviour;

// One row of the lily-pad field (an entry may be empty).
struct PadRow {
    std::vector<Engine::Handle<HomeLilyPadBehaviour>> row;
};

// The rules of the frog's tour: the frog jumps by knight's moves, only onto the highlighted pads,
// and the pad it leaves sinks; the tour is done when every pad but the final ones has sunk.
class HomeFrogRootBehaviour : public BufferedMonoBehaviour {
public:
    static constexpr const char* NoPadMessage = "There is no pad at row {0} and column {1}";
    using Position = std::pair<int, int>;  // row, column

    // The starting pad as row and column.
    Engine::Vector2 frogInitialPosition;
    Engine::Handle<HomeFrogBehaviour> frog;
    Engine::Handle<HomeFrogResetBehaviour> resetPad;
    std::vector<PadRow> padMatrix;

    Engine::Event<Engine::EventArgs> Finished;

    Position CurrentPosition() const { return currentPosition; }
    const std::vector<Engine::Handle<HomeLilyPadBehaviour>>& PossibleMoves() const { return possibleMoves; }

    void FindNextPossibleMoves();
    void ShowNextMoves();
    void IdleAllPossibleMoves();

    void BufferedOnStart() override;
    void OnDestroy() override { subscriptions.Clear(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static constexpr std::array<int, 8> possibleMovesX = {-2, -1, 1, 2, 2, 1, -1, -2};
    static constexpr std::array<int, 8> possibleMovesY = {1, 2, 2, 1, -1, -2, -2, -1};

    Position InitialPosition() const;
    HomeLilyPadBehaviour* PadAt(Position position) const;
    std::optional<Position> PositionOf(const HomeLilyPadBehaviour* pad) const;
    void OnPadMoved(HomeLilyPadBehaviour* pad);
    void OnFrogJumped();
    void OnReset();
    bool IsComplete() const;
    template <typename F>
    void ForEachPad(F&& visit) const;

    Position currentPosition{0, 0};
    std::vector<Engine::Handle<HomeLilyPadBehaviour>> possibleMoves;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
