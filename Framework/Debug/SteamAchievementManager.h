#pragma once

#include "Engine/Core/Component.h"
#include "GameController/AchievementProgress/IAchiever.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// The achievement back end of this build: it registers itself with the achievement forwarding
// and records every achievement it receives (a line in the log and an analytics event, which the
// local analytics client writes to "analytics.jsonl"); no store is reached. At most one lives at
// a time; it is placed in the splash scene and kept across scene loads.
class SteamAchievementManager : public Engine::Component, public IAchiever {
public:
    static constexpr const char* ObjectName = "SteamAchievementManager";
    static constexpr const char* EarnedMessage = "Achievement '{0}' ({1}) earned.";

    // The live manager; without one, a new object carrying a new manager (which registers itself).
    static SteamAchievementManager& Instance();
    // The live manager, or nullptr.
    static SteamAchievementManager* Live();

    void Achieve(const AchievementDefinition& achievement) override;
    void ResetAchievements() override;

    // A second manager removes its own object; the first becomes the registered back end.
    void OnCreate() override;
    // Leaves the forwarding, so nothing is sent to a manager that is gone.
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
