#include "GameController/Generics/ProviderRegistry.h"

#include "Engine/Platform/SaveWriter.h"

namespace Game {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void ProviderRegistry::Track(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ProviderRegistry::ResetAll() {
    // What the dropped singletons saved is on disk before a test looks or a new folder is set.
    if (Engine::SaveWriter* writer = Engine::SaveWriter::Existing()) writer->Flush();
    auto resets = std::move(Resets());
    Resets().clear();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace Game
