#include "GameController/Generics/ProviderRegistry.h"

namespace Game {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void ProviderRegistry::Track(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ProviderRegistry::ResetAll() {
    auto resets = std::move(Resets());
    Resets().clear();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace Game
