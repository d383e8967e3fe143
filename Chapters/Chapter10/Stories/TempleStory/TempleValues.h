#pragma once

#include <string>
#include <vector>

namespace Game {

// The parts of a stored value between separators ("" gives one empty part).
std::vector<std::string> SplitValue(const std::string& value, const std::string& separator);
// The parts joined with the separator.
std::string JoinValues(const std::vector<std::string>& parts, const std::string& separator);

}  // namespace Game
