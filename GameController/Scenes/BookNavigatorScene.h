#pragma once

#include "GameController/Scenes/IScene.h"

namespace Game {

// The chapter-selection book screen. A new object each time it is shown.
class BookNavigatorScene : public IScene {
public:
    const std::string& SceneName() const override;
};

}  // namespace Game
