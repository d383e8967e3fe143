#pragma once

#include "GameController/Achievement/AchievementDefinition.h"

namespace Game {

// An achievement back end. One that is destroyed while registered unregisters itself, so the
// progress service never calls a dead receiver.
class IAchiever {
public:
    IAchiever() = default;
    IAchiever(const IAchiever&) = delete;
    IAchiever& operator=(const IAchiever&) = delete;
    virtual ~IAchiever();

    virtual void Achieve(const AchievementDefinition& achievement) = 0;
    virtual void ResetAchievements() = 0;
};

}  // namespace Game
