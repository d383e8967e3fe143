/*
 * Maps saved checkpoint names to the story's hints on load, and back to names on save.
 */
#include "GameController/HintsProgress/SeenHintRepository.h"

namespace Game {

SeenHintRepository::SeenHintRepository(const HintRepository& hintRepository, std::string filePath)
    : AbstractDynamicDataRepository(std::move(filePath)), hintRepository(hintRepository) {
    // Runs once hintRepository is bound, because Deserialize searches it.
    LoadData();
}

std::vector<SeenHint> SeenHintRepository::Deserialize(const HintSeenFileJSON& rawData) {
    std::vector<SeenHint> seen;
    for (const auto& record : rawData.seen) {
        if (const Hint* hint = hintRepository.Find(record.checkpoint_name)) seen.emplace_back(*hint);
    }
    return seen;
}

HintSeenFileJSON SeenHintRepository::Serialize() {
    HintSeenFileJSON file;
    // The key is the hint's ID, the same name Deserialize looks up at the next load.
    for (const auto& [name, seen] : data) file.seen.push_back({name});
    return file;
}

}  // namespace Game
