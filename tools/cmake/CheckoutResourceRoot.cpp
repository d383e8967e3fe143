#include "Engine/Platform/Paths.h"

// Test, benchmark and fuzz programs read the shipped data from the checkout they were built
// from, unless a test sets another root; the game finds its own at run time.
namespace {

[[maybe_unused]] const bool resourceRootIsTheCheckout = [] {
    Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
    return true;
}();

}  // namespace
