#pragma once

#include "Engine/Platform/Event.h"

namespace Game {

// The event data of a cipher wheel's symbol tap, raised by the Catacombs and Temple wheels.
struct CipherSymbolEventArgs : Engine::EventArgs {
    int NoOfRotations = 0;          // one-symbol turns asked for
    bool IsManualRotation = false;  // true: the animated turn that ends by raising the wheel's Moved
};

}  // namespace Game
