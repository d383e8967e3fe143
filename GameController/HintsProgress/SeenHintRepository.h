#pragma once

#include "GameController/Generics/AbstractDynamicDataRepository.h"
#include "GameController/Hints/HintRepository.h"
#include "GameController/HintsProgress/SeenHint.h"
#include "GameController/HintsProgress/SeenHintJSON.h"

#include <string>
#include <vector>

namespace Game {

// The hints a story's player has seen, saved in its "seen_hints.json".
class SeenHintRepository : public AbstractDynamicDataRepository<SeenHint, HintSeenFileJSON> {
public:
    SeenHintRepository(const HintRepository& hintRepository, std::string filePath);

protected:
    // Names without a hint are dropped.
    std::vector<SeenHint> Deserialize(const HintSeenFileJSON& rawData) override;
    HintSeenFileJSON GenerateEmptyJsonFile() override { return {}; }
    HintSeenFileJSON Serialize() override;

private:
    const HintRepository& hintRepository;
};

}  // namespace Game
