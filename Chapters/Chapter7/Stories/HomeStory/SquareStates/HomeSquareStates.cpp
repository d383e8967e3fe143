/*
 * Converts a row of 0 or 1 states to and from one separated string, always giving the requested
 * number of states when reading.
 */
#include "Chapters/Chapter7/Stories/HomeStory/SquareStates/HomeSquareStates.h"

#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <algorithm>

namespace Game::HomeSquareStates {

std::vector<int> Parse(std::string_view stored, size_t count) {
    std::vector<int> states(count, 0);
    size_t start = 0;
    for (size_t index = 0; index < count && start <= stored.size(); ++index) {
        const size_t end = std::min(stored.find(Separator, start), stored.size());
        // A piece that yields no number from 0 to 1 leaves its state at 0, and the later pieces
        // keep their places.
        if (const auto value = StoredValue::ParseInt(stored.substr(start, end - start), StoredRange::Between(0, 1))) {
            states[index] = *value;
        }
        // After the last piece this passes the string's size and ends the loop; states without a
        // piece stay 0.
        start = end + 1;
    }
    return states;
}

std::string Join(const std::vector<int>& states) {
    std::string joined;
    for (size_t index = 0; index < states.size(); ++index) {
        if (index > 0) joined += Separator;
        joined += std::to_string(states[index]);
    }
    return joined;
}

std::string Uniform(size_t count, int state) { return Join(std::vector<int>(count, state)); }

}  // namespace Game::HomeSquareStates
