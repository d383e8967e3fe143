#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Game {

// Every process singleton of the game state is created at first use and tracked here, so that
// tests can drop them all between cases (in reverse order of creation).
class ProviderRegistry {
public:
    static void Track(std::function<void()> reset);
    // Waits for the save writer first.
    static void ResetAll();
};

// The lazily created single instance of Derived. When Derived has Initialize(), it runs right
// after construction, before the instance is published (virtual calls work there).
template <typename Derived>
class Singleton {
public:
    static Derived& Instance() {
        auto& slot = Slot();
        if (!slot) {
            std::unique_ptr<Derived> created(new Derived());
            if constexpr (requires(Derived& d) { d.Initialize(); }) created->Initialize();
            slot = std::move(created);
            ProviderRegistry::Track([] { Slot().reset(); });
        }
        return *slot;
    }
    static bool Exists() { return static_cast<bool>(Slot()); }

private:
    static std::unique_ptr<Derived>& Slot() {
        static std::unique_ptr<Derived> slot;
        return slot;
    }
};

}  // namespace Game
