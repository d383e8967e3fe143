#include "GameController/AchievementProgress/AchievementProgressService.h"

namespace Game {

IAchiever::~IAchiever() {
    // Asking Instance() here would rebuild a service already dropped (at a test reset or exit).
    if (AchievementProgressService::Exists()) AchievementProgressService::Instance().Unregister(this);
}

void AchievementProgressService::Unregister(const IAchiever* receiver) {
    if (achiever == receiver) achiever = nullptr;
}

void AchievementProgressService::Achieve(const AchievementDefinition* achievement) {
    if (achievement && achiever) achiever->Achieve(*achievement);
}

void AchievementProgressService::ResetAchievements() {
    if (achiever) achiever->ResetAchievements();
}

}  // namespace Game
