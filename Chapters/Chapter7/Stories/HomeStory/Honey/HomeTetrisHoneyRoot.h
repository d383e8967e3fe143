#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/Honey/HoneyBoard.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Template;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class HomeTetrisHoneyShape;
class HomeTetrisReset;
class SoundManager;
struct HoneyTetrisShapeEventArgs;

// The honey falling-shapes board and its rules: one shape falls at a time; landed honey covering
// every target spot wins, honey piled up to the lose half-row loses. The board is this root's own.
class HomeTetrisHoneyRoot : public Engine::Component {
public:
    static constexpr int BoardWidth = 22;
    static constexpr int BoardHeight = 22;
    static constexpr float Epsilon = 0.1f;
    static constexpr const char* SharesCountWarning = "Shape shares count is not equal to shapes length: {0} ? {1}";
    static constexpr const char* RandomWarning = "Random number {0} is not in interval [0, 1]";
    static constexpr const char* NoTemplateWarning = "Shape share {0} has no shape template; the first shape is used.";

    Engine::Handle<Engine::GameObject> details;
    std::vector<std::shared_ptr<Engine::Template>> shapes;
    std::vector<int> shapeShares;
    int loseThreshold = 0;
    std::vector<Engine::Handle<Engine::GameObject>> targetPositions;
    Engine::Handle<HomeTetrisReset> resetScript;
    // May be empty.
    Engine::Handle<SoundManager> snapSound;

    Engine::Event<Engine::EventArgs> Completed;

    HoneyBoard& Grid() { return grid; }
    const std::vector<Engine::Handle<Engine::GameObject>>& TargetPositions() const { return targetPositions; }
    const std::vector<Engine::GameObject*>& TargetPositionsReached() const { return targetPositionsReached; }
    const std::vector<Engine::Handle<HomeTetrisHoneyShape>>& InstantiatedShapes() const { return instantiatedShapes; }
    bool HasWon() const { return hasWon; }

    // The index of the template for a draw r in [0, 1].
    int ChooseShape(float r) const;
    void InstantiateOne();
    // Animation event.
    void StartNewLevel() { InstantiateOne(); }
    void ResetPuzzle();

    void OnCreate() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int FloorCells() const;
    void OnTouched(const HoneyTetrisShapeEventArgs& args);

    HoneyBoard grid{BoardWidth, BoardHeight};
    std::vector<float> sharesInterval;
    std::vector<Engine::Handle<HomeTetrisHoneyShape>> instantiatedShapes;
    std::vector<Engine::GameObject*> targetPositionsReached;
    Engine::SubscriptionBag shapeSubscriptions;
    bool hasWon = false;
};

}  // namespace Game
