#pragma once

#include "GameController/AchievementProgress/IAchiever.h"
#include "GameController/Generics/ProviderRegistry.h"

namespace Game {

// Forwards earned achievements to the registered back end, if any. Nothing is remembered
// for a back end that registers later.
class AchievementProgressService : public Singleton<AchievementProgressService> {
public:
    IAchiever* Achiever() const { return achiever; }
    void SetAchiever(IAchiever* receiver) { achiever = receiver; }
    // Clears the registration only when that receiver is the registered one.
    void Unregister(const IAchiever* receiver);

    // Nothing for no achievement or no back end.
    void Achieve(const AchievementDefinition* achievement);
    void ResetAchievements();
    void Initialize() {}

private:
    IAchiever* achiever = nullptr;
};

}  // namespace Game
