/*
 * Judges click counts by their remainder within one full round, and converts lists of them to
 * stored text and back. A parsed list has exactly the requested length, so callers can index it by
 * block.
 */
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/RotationRules.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"

#include <cmath>
#include <limits>

namespace Game::RotationRules {

namespace {
constexpr char Separator = '_';
}

int StepsPerTurn(float rotationAngle) {
    const float angle = std::fabs(rotationAngle);
    if (angle <= 0.0f || angle > 360.0f) return 1;
    // An angle that does not divide 360 is cut to whole steps: 360 / 100 = 3.6 gives 3, so 0, 3
    // and 6 clicks count as in place.
    return static_cast<int>(360.0f / angle);
}

bool InPlace(int clicks, float rotationAngle) { return clicks % StepsPerTurn(rotationAngle) == 0; }

std::vector<int> ParseCounts(const std::string& text, std::size_t blocks) {
    const auto parts = DesertStored::SplitList(text, Separator);
    std::vector<int> counts(blocks, 0);
    for (std::size_t i = 0; i < blocks && i < parts.size(); ++i) {
        if (const auto number = StoredValue::ParseInt(parts[i], StoredRange::Between(0, std::numeric_limits<int>::max()))) {
            counts[i] = *number;
        }
    }
    return counts;
}

std::string FormatCounts(const std::vector<int>& counts) {
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) text += Separator;
        text += std::to_string(counts[i]);
    }
    return text;
}

}  // namespace Game::RotationRules
