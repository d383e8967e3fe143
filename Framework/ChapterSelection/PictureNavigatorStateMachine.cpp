/*
 * Stores a new state before announcing it, so a handler that reads State() already sees the new
 * value.
 */
#include "Framework/ChapterSelection/PictureNavigatorStateMachine.h"

namespace Game {

void PictureNavigatorStateMachine::SetState(NavigatorState value) {
    if (value == state) return;
    const NavigatorStateChangedEventArgs args(state, value);
    state = value;
    StateChanged.Raise(this, args);
}

}  // namespace Game
