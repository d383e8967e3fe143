/*
 * Runs a knight's tour over the pad field. A tap raises a pad's Moved event; OnPadMoved accepts it
 * only if the pad is among possibleMoves, then starts the jump, sinks the pad left behind and
 * updates currentPosition. When the frog raises Jumped, OnFrogJumped works out and flickers the
 * next moves and tests for the end. During a jump possibleMoves still belongs to the old square,
 * so the frog's IDLE state is what keeps taps and resets out.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogRootBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeLilyPadBehaviour.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"

#include <algorithm>
#include <cmath>

namespace Game {

// Goes row by row and skips empty entries, so a visitor gets a real pad.
template <typename F>
void HomeFrogRootBehaviour::ForEachPad(F&& visit) const {
    for (const auto& row : padMatrix) {
        for (const auto& entry : row.row) {
            if (auto* pad = entry.Get()) visit(*pad);
        }
    }
}

HomeFrogRootBehaviour::Position HomeFrogRootBehaviour::InitialPosition() const {
    // The pair is held as floats and rounded, not cut: 1.9999 gives row 2, where a plain cast
    // would give 1.
    return {static_cast<int>(std::lround(frogInitialPosition.x)), static_cast<int>(std::lround(frogInitialPosition.y))};
}

// Gives null off the field and for an empty entry, so callers may probe any square without
// checking it first.
HomeLilyPadBehaviour* HomeFrogRootBehaviour::PadAt(Position position) const {
    const auto [r, c] = position;
    if (r < 0 || c < 0 || r >= static_cast<int>(padMatrix.size()) || padMatrix.empty()) return nullptr;
    // The field is rectangular: the first row gives the width.
    if (c >= static_cast<int>(padMatrix.front().row.size())) return nullptr;
    const auto& row = padMatrix[r].row;
    // A row shorter than the first has no pad in its lacking columns.
    return c < static_cast<int>(row.size()) ? row[c].Get() : nullptr;
}

std::optional<HomeFrogRootBehaviour::Position> HomeFrogRootBehaviour::PositionOf(const HomeLilyPadBehaviour* pad) const {
    std::optional<Position> found;
    for (int r = 0; r < static_cast<int>(padMatrix.size()); ++r) {
        for (int c = 0; c < static_cast<int>(padMatrix[r].row.size()); ++c) {
            if (padMatrix[r].row[c].Get() == pad) found = Position{r, c};  // the last equal entry wins
        }
    }
    return found;
}

void HomeFrogRootBehaviour::BufferedOnStart() {
    ForEachPad([this](HomeLilyPadBehaviour& pad) {
        // The pad raises the event with its own this, so the cast from the void pointer gets back
        // the same type it started as.
        subscriptions.Add(pad.Moved.Subscribe([this](void* sender, const Engine::EventArgs&) {
            OnPadMoved(static_cast<HomeLilyPadBehaviour*>(sender));
        }));
    });
    if (auto* jumper = frog.Get()) {
        subscriptions.Add(jumper->Jumped.Subscribe([this](void*, const Engine::EventArgs&) { OnFrogJumped(); }));
    }
    if (auto* reset = resetPad.Get()) {
        subscriptions.Add(reset->Reset.Subscribe([this](void*, const Engine::EventArgs&) { OnReset(); }));
    }
    possibleMoves.clear();

    currentPosition = InitialPosition();
    if (auto* pad = PadAt(currentPosition)) {
        if (auto* jumper = frog.Get()) jumper->GetTransform().SetPosition(pad->GetTransform().Position());
    } else {
        Engine::Log::Info(NoPadMessage, currentPosition.first, currentPosition.second);
    }
    // The frog was placed without a jump, so no Jumped event follows and the first moves must be
    // shown here.
    ShowNextMoves();
}

void HomeFrogRootBehaviour::FindNextPossibleMoves() {
    possibleMoves.clear();
    // The two offset tables are read in step, X for the row and Y for the column. From (0, 0) on a
    // 3 by 3 field only (1, 2) and (2, 1) are left.
    for (size_t i = 0; i < possibleMovesX.size(); ++i) {
        auto* pad = PadAt({currentPosition.first + possibleMovesX[i], currentPosition.second + possibleMovesY[i]});
        if (pad && pad->PadPosition() != LilyPadPosition::DOWN) possibleMoves.emplace_back(pad);
    }
}

void HomeFrogRootBehaviour::ShowNextMoves() {
    FindNextPossibleMoves();
    for (auto& pad : possibleMoves) {
        if (auto* target = pad.Get()) target->Flicker();
    }
}

// Idle marks a pad UP, so it must not reach a sunk one; the list took in no pad that was DOWN when
// it was built.
void HomeFrogRootBehaviour::IdleAllPossibleMoves() {
    for (auto& pad : possibleMoves) {
        if (auto* target = pad.Get()) target->Idle();
    }
}

void HomeFrogRootBehaviour::OnPadMoved(HomeLilyPadBehaviour* pad) {
    auto* jumper = frog.Get();
    if (!jumper || jumper->CurrentState() != FrogState::IDLE) return;
    // Only a highlighted pad is a knight's move away: any other tap would break the tour's rule.
    const bool highlighted =
        std::any_of(possibleMoves.begin(), possibleMoves.end(), [pad](const auto& move) { return move.Get() == pad; });
    if (!highlighted) return;
    const auto position = PositionOf(pad);
    if (!position) return;
    jumper->Jump(*pad);
    // currentPosition must still name the old square here, or the pad being jumped onto would sink
    // instead.
    if (auto* left = PadAt(currentPosition)) left->MoveDown();
    IdleAllPossibleMoves();
    currentPosition = *position;
}

void HomeFrogRootBehaviour::OnFrogJumped() {
    auto* jumper = frog.Get();
    // The frog must be back to IDLE before it raises Jumped, or the tour would halt here with no
    // new moves shown.
    if (!jumper || jumper->CurrentState() != FrogState::IDLE) return;
    ShowNextMoves();
    if (IsComplete()) Finished.Raise(this, Engine::EventArgs{});
}

// A pad still up under the frog counts against completion unless it is final, so the last jump has
// to end on a final pad.
bool HomeFrogRootBehaviour::IsComplete() const {
    bool complete = true;
    ForEachPad([&complete](const HomeLilyPadBehaviour& pad) {
        if (pad.PadPosition() != LilyPadPosition::DOWN && !pad.IsFinalPad()) complete = false;
    });
    return complete;
}

void HomeFrogRootBehaviour::OnReset() {
    auto* jumper = frog.Get();
    const auto start = InitialPosition();
    // On the starting square there is no way to jump back, so the tap is ignored there as it is
    // during a jump.
    if (!jumper || jumper->CurrentState() != FrogState::IDLE || currentPosition == start) return;
    ForEachPad([](HomeLilyPadBehaviour& pad) {
        if (pad.PadPosition() == LilyPadPosition::DOWN) pad.MoveUp();
    });
    if (auto* pad = PadAt(start)) jumper->Jump(*pad);
    // This only stops the old highlights. The moves from the start are shown by OnFrogJumped when
    // the jump back ends.
    IdleAllPossibleMoves();
    currentPosition = start;
}

void HomeFrogRootBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<PadRow>().Field("row", &PadRow::row);
    registry.Register<HomeFrogRootBehaviour, BufferedMonoBehaviour>("HomeFrogRootBehaviour")
        .Field("frogInitialPosition", &HomeFrogRootBehaviour::frogInitialPosition)
        .Field("frog", &HomeFrogRootBehaviour::frog)
        .Field("resetPad", &HomeFrogRootBehaviour::resetPad)
        .Field("padMatrix", &HomeFrogRootBehaviour::padMatrix);
}

}  // namespace Game
