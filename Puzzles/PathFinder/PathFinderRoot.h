#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct PathFinderEventArgs;

// Judges the taps on the cells under `parentObject` against `correctPath`: a tap off the path
// resets the grid; the tap on the path's last cell raises Completed.
class PathFinderRoot : public Engine::Component {
public:
    // Cells per row.
    int cols = 0;
    // The cell numbers of the solution in order; the first must be 1, the only cell open after a reset.
    std::vector<int> correctPath;
    // The cell parent.
    Engine::ObjectHandle parentObject;
    // The cell expected next, and the position in correctPath after it.
    int currentBlock = 0;
    int index = 0;

    // Raised (sender: this root) when the last cell of the path is tapped in turn.
    Engine::Event<Engine::EventArgs> Completed;

    void OnStart() override;
    void OnDestroy() override;

    void OnPressed(void* sender, const PathFinderEventArgs& e);
    // Resets the grid: nothing tapped, only cell 1 open, the path expected from its start.
    void Refresh();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void RestartPath();

    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
