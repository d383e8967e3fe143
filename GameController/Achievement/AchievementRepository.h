#pragma once

#include "GameController/Achievement/AchievementDefinition.h"
#include "GameController/Achievement/AchievementJSON.h"
#include "GameController/Generics/AbstractStaticDataRepository.h"

#include <string>
#include <vector>

namespace Game {

// A story's achievements, read once from its "achievements" data file, in file order.
class AchievementRepository : public AbstractStaticDataRepository<AchievementDefinition, AchievementFileJSON> {
public:
    explicit AchievementRepository(std::string resourcePath);

protected:
    std::vector<AchievementDefinition> Deserialize(const AchievementFileJSON& rawData) override;
};

}  // namespace Game
