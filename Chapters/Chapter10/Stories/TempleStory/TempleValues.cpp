/*
 * Turns a separated string into its parts and back; joining the split parts with the same
 * separator gives the original string.
 */
#include "Chapters/Chapter10/Stories/TempleStory/TempleValues.h"

namespace Game {

std::vector<std::string> SplitValue(const std::string& value, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // An empty separator would match at the same place forever, so it ends the loop and the whole
    // value becomes the one part.
    for (size_t at = value.find(separator); at != std::string::npos && !separator.empty();
         at = value.find(separator, start)) {
        parts.push_back(value.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(value.substr(start));
    return parts;
}

std::string JoinValues(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

}  // namespace Game
