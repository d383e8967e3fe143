#pragma once

namespace Game {

// An empty class kept under its historical spelling; nothing uses it.
class LanguageServiceProvicer {
public:
    LanguageServiceProvicer() = default;
};

}  // namespace Game
