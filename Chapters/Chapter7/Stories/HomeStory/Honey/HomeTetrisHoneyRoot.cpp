/*
 * Runs the falling-shapes puzzle from the root's side and the tap check of its reset button.
 * OnCreate turns the integer shares into bounds between 0 and 1 and lays the floor, then
 * StartNewLevel drops the first shape. After that the game drives itself: a landing shape writes
 * its cells to the grid and raises Touched, and OnTouched decides between loss, win and the next
 * shape. ResetPuzzle returns the board to its floor but drops nothing, so StartNewLevel has to be
 * called again for play to resume.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyRoot.h"

#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyShape.h"
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisReset.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Random.h"
#include "Framework/Audio/SoundManager.h"

#include <cmath>
#include <numeric>

namespace Game {

void HomeTetrisHoneyRoot::OnCreate() {
    if (shapeShares.size() != shapes.size()) Engine::Log::Warning(SharesCountWarning, shapeShares.size(), shapes.size());
    const float total = static_cast<float>(std::accumulate(shapeShares.begin(), shapeShares.end(), 0));
    sharesInterval = {0};
    // Builds running sums, one bound per share: shares {1, 1, 2} give {0, 0.25, 0.5, 1}, so the
    // third shape gets half of the draws. The final bound is pushed as exactly 1, not summed, so
    // rounding cannot leave a gap below 1. With a total of 0 the inner bounds are all 0, and a
    // draw above 0 picks the last share.
    for (size_t i = 0; i + 1 < shapeShares.size(); ++i) {
        sharesInterval.push_back(sharesInterval.back() + (total != 0 ? shapeShares[i] / total : 0));
    }
    sharesInterval.push_back(1);
    // Parts of the board set up outside it are left out, each once, here.
    if (2 * FloorCells() - 1 >= grid.Width()) {
        Engine::Log::Warning("The honey floor of '{0}' has {1} cells; only {2} fit on the board.", GetGameObject().Name(),
                             FloorCells(), (grid.Width() + 1) / 2);
    }
    if (loseThreshold < 0 || loseThreshold >= grid.Height()) {
        Engine::Log::Warning("The lose half-row {0} of '{1}' is off the board; the honey can never pile up to it.",
                             loseThreshold, GetGameObject().Name());
    }
    grid.Refill(FloorCells(), &GetGameObject());
}

int HomeTetrisHoneyRoot::FloorCells() const {
    auto* floor = details.Get();
    return floor ? static_cast<int>(floor->GetTransform().ChildCount()) : 0;
}

int HomeTetrisHoneyRoot::ChooseShape(float r) const {
    for (size_t i = 0; i + 1 < sharesInterval.size(); ++i) {
        // Both ends are inclusive, so a draw equal to a shared bound goes to the lower index: with
        // {0, 0.25, 0.5, 1}, 0.25 gives 0 and 0.3 gives 1.
        if (sharesInterval[i] <= r && r <= sharesInterval[i + 1]) return static_cast<int>(i);
    }
    Engine::Log::Warning(RandomWarning, r);
    return 0;
}

void HomeTetrisHoneyRoot::InstantiateOne() {
    if (shapes.empty()) return;
    auto index = static_cast<size_t>(ChooseShape(Engine::Random::Value()));
    // There can be more shares than shapes, so the drawn index may lie past the last template.
    if (index >= shapes.size()) {
        Engine::Log::Warning(NoTemplateWarning, index);
        index = 0;
    }
    const auto& chosen = shapes[index];
    if (!chosen) return;
    // The copy must be a child of this object: the shape finds its board through its parent, and
    // ResetPuzzle and the reset button go through the children.
    auto& copy = Engine::World::Current().Instantiate(*chosen, &GetGameObject(), GetTransform().Position(),
                                                      Engine::Quaternion::Identity());
    auto* shape = copy.GetComponent<HomeTetrisHoneyShape>();
    if (!shape) {
        Engine::Log::Warning("Honey shape template of '{0}' has no falling shape.", GetGameObject().Name());
        return;
    }
    // Both handlers capture this, so the bag has to be cleared before the root goes away.
    shapeSubscriptions.Add(shape->Touched.Subscribe([this](void*, const HoneyTetrisShapeEventArgs& args) { OnTouched(args); }));
    shapeSubscriptions.Add(shape->Finished.Subscribe([this](void*, const Engine::EventArgs&) { PlayIfSet(snapSound.Get()); }));
    instantiatedShapes.emplace_back(shape);
}

void HomeTetrisHoneyRoot::OnTouched(const HoneyTetrisShapeEventArgs& args) {
    // The shape has already written its cells when this runs, so the test includes them. Loss is
    // tested first: a landing that both covers the last target and reaches the lose row is a loss.
    if (grid.RowOccupied(loseThreshold)) {
        // This is the button's ResetPuzzle, which only raises Lost; the grid and the shapes stay
        // as they are.
        if (auto* reset = resetScript.Get()) reset->ResetPuzzle();
        return;
    }
    for (auto& handle : targetPositions) {
        auto* target = handle.Get();
        if (!target) continue;
        const auto spot = target->GetTransform().Position();
        // Only the cells of the shape that just landed are compared, so hits add up over landings
        // until ResetPuzzle clears them.
        for (auto* cell : args.transforms) {
            const auto position = cell->GetTransform().Position();
            if (std::hypot(position.x - spot.x, position.y - spot.y) <= Epsilon) targetPositionsReached.push_back(target);
        }
    }
    if (!targetPositions.empty() && targetPositionsReached.size() >= targetPositions.size()) {
        hasWon = true;
        Completed.Raise(this, Engine::EventArgs{});
    }
    if (!hasWon) InstantiateOne();
}

void HomeTetrisHoneyRoot::ResetPuzzle() {
    grid.Refill(FloorCells(), &GetGameObject());
    auto& transform = GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) Engine::Destroy(transform.GetChild(i).GetGameObject());
    // Dropping the subscriptions keeps shapes from the old round from reporting into the new one.
    shapeSubscriptions.Clear();
    instantiatedShapes.clear();
    targetPositionsReached.clear();
    hasWon = false;
}

void HomeTetrisHoneyRoot::OnDestroy() {
    shapeSubscriptions.Clear();
    StopAllSequences();
}

void HomeTetrisHoneyRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeTetrisHoneyRoot>("HomeTetrisHoneyRoot")
        .Field("details", &HomeTetrisHoneyRoot::details)
        .Field("shapes", &HomeTetrisHoneyRoot::shapes)
        .Field("shapeShares", &HomeTetrisHoneyRoot::shapeShares)
        .Field("loseThreshold", &HomeTetrisHoneyRoot::loseThreshold)
        .Field("targetPositions", &HomeTetrisHoneyRoot::targetPositions)
        .Field("resetScript", &HomeTetrisHoneyRoot::resetScript)
        .Field("snapSound", &HomeTetrisHoneyRoot::snapSound)
        .Method("StartNewLevel", &HomeTetrisHoneyRoot::StartNewLevel);
}

void HomeTetrisReset::OnPointerDown() {
    auto* board = root.Get();
    auto* line = loseThreshold.Get();
    if (!board || !line) return;
    const float limit = line->GetTransform().Position().y;
    auto& transform = board->GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        // A shape exactly on the line blocks the reset too. With no shapes at all the loop does
        // nothing and Reset is raised.
        if (transform.GetChild(i).Position().y >= limit) return;
    }
    Reset.Raise(this, Engine::EventArgs{});
}

void HomeTetrisReset::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeTetrisReset>("HomeTetrisReset")
        .Field("root", &HomeTetrisReset::root)
        .Field("loseThreshold", &HomeTetrisReset::loseThreshold);
}

}  // namespace Game
