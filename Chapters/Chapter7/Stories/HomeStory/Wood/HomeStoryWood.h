#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Puzzles/Common/PointerDrag.h"

#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}

namespace Game {

class HomeStoryWoodBlock;
class HomeStoryWoodRoot;
class SoundManager;

// One square of the wood board, and the block standing on it.
class HomeStoryWoodSquare : public Engine::Component {
public:
    HomeStoryWoodBlock* Block = nullptr;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A wooden block dragged from square to square: dropped near a free square it snaps there and
// its square is saved under "wood_block_" and its object's name.
class HomeStoryWoodBlock : public BufferedMonoBehaviour {
public:
    static constexpr const char* KeyPrefix = "wood_block_";

    // The editor value is its starting square.
    Engine::Handle<HomeStoryWoodSquare> currentSquare;
    Engine::Handle<Engine::SpriteRenderer> sprite;
    // May be empty.
    Engine::Handle<SoundManager> soundManager;
    float epsilon = 0.65f;
    int sortingOrderValue = 10;

    // Raised after a snap to a new square.
    Engine::Event<Engine::EventArgs> Moved;

    HomeStoryWoodSquare* CurrentSquare() const { return currentSquare.Get(); }
    void SetCurrentStateToEnvironment();
    void PlaySound();

    void BufferedOnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void RaiseSortingOrder(int by);
    void MoveTo(const HomeStoryWoodSquare& square);

    HomeStoryWoodRoot* root = nullptr;
    std::string key;
    OffsetDrag drag;
    bool dragging = false;
};

// The wood board's rule: complete when every block stands on one of the target squares.
class HomeStoryWoodRoot : public Engine::Component {
public:
    static constexpr const char* SquareNotFoundMessage = "Square with name {0} not found!";

    std::vector<Engine::Handle<HomeStoryWoodSquare>> squares;
    std::vector<Engine::Handle<HomeStoryWoodBlock>> blocks;
    std::vector<Engine::Handle<HomeStoryWoodSquare>> trueSquares;
    // The drag box.
    Engine::Vector2 min;
    Engine::Vector2 max;

    Engine::Event<Engine::EventArgs> Completed;

    // The first square of that name; none, logged, when the board has no such square.
    HomeStoryWoodSquare* GetCurrentSquare(const std::string& squareName) const;
    bool IsComplete() const;

    void OnStart() override;
    void OnDestroy() override { subscriptions.Clear(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::SubscriptionBag subscriptions;
};

// Reaches the board's checkpoint when the root on its own object completes.
class HomeStoryWoodCheckpoint : public Engine::Component {
public:
    std::string checkpointName;

    void OnStart() override;
    void OnDestroy() override { completed.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Subscription completed;
};

}  // namespace Game
