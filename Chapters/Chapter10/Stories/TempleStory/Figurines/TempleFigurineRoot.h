#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;
class TempleFigurine;
class TempleFigurinePosition;
struct Checkpoint;
struct FigurineEventArgs;

// Where the stored arrangement puts one figurine: its place in the row and its slot.
struct FigurinePlacement {
    size_t index = 0;
    TempleFigurinePosition* slot = nullptr;
};

// The slot of that id among the positions; nullptr, with the log line, when none has it.
TempleFigurinePosition* FindFigurinePosition(const std::vector<Engine::Handle<TempleFigurinePosition>>& positions,
                                             const std::string& id);

// The stored arrangement of the figurines named, each stored as "<row index>_<slot id>" under its
// name. Nothing when nothing is stored; also nothing, with a warning, when what is stored does not
// put every figurine on its own place of the row and its own slot (the authored one then stays).
std::optional<std::vector<FigurinePlacement>> LoadFigurineArrangement(
    const std::vector<std::string>& names, const std::vector<Engine::Handle<TempleFigurinePosition>>& positions);

// The weighing row: figurines are swapped by dropping one on another; when consecutive groups of
// the row weigh their sums, the checkpoint is reached a second later and the room scene changes.
class TempleFigurineRoot : public BufferedMonoBehaviour {
public:
    static constexpr float epsilonX = 1;
    static constexpr float epsilonY = 2;
    static constexpr float CompletionWait = 1;

    // Editor fields.
    std::vector<Engine::Handle<TempleFigurine>> figurines;
    std::vector<int> blocks;
    std::vector<int> sums;
    std::string checkpointName;
    std::vector<Engine::Handle<TempleFigurinePosition>> positions;
    Engine::Handle<SoundManager> swapItemSound;
    std::string sceneName;
    Engine::Vector2 min;
    Engine::Vector2 max;

    const Engine::Vector2& Min() const { return min; }
    const Engine::Vector2& Max() const { return max; }
    bool IsCompleted() const { return isCompleted; }

    bool CheckOrder() const;

    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void LoadInitialStateFromEnvironment();
    void OnSwapped(TempleFigurine& figurine);
    void SwapDrinks(TempleFigurine& figurine1, TempleFigurine& figurine2);
    void PlaySound() const;
    void SetCurrentStateToEnvironment() const;
    Engine::Sequence Complete();

    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animTransaction;
    bool isCompleted = false;
    Engine::SubscriptionBag subscriptions;
};

// The solved view of the row: its objects (named as the puzzle's figurines) stand where the
// stored arrangement put them.
class TempleFigurineSolved : public BufferedMonoBehaviour {
public:
    // Editor fields.
    std::vector<Engine::ObjectHandle> figurines;
    std::vector<Engine::Handle<TempleFigurinePosition>> positions;

    void BufferedOnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
