#pragma once

#include "Engine/Platform/Event.h"

namespace Game {

// The hub camera's four states: resting zoomed out or in, and the two moves between them.
class PictureNavigatorStateMachine {
public:
    enum class NavigatorState { ZOOMED_OUT = 0, ZOOMING_IN = 1, ZOOMING_OUT = 2, ZOOMED_IN = 3 };

    struct NavigatorStateChangedEventArgs : Engine::EventArgs {
        NavigatorState OldState;
        NavigatorState NewState;
        NavigatorStateChangedEventArgs(NavigatorState oldState, NavigatorState newState)
            : OldState(oldState), NewState(newState) {}
    };

    NavigatorState State() const { return state; }
    // A different state is stored, then StateChanged is raised with the machine as sender; the
    // state it already has changes nothing.
    void SetState(NavigatorState value);

    Engine::Event<NavigatorStateChangedEventArgs> StateChanged;

private:
    NavigatorState state = NavigatorState::ZOOMED_OUT;
};

using NavigatorState = PictureNavigatorStateMachine::NavigatorState;

}  // namespace Game
