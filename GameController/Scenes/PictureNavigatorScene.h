#pragma once

#include "GameController/Scenes/IScene.h"

namespace Game {

// The chapter-selection hub. A new object each time it is shown.
class PictureNavigatorScene : public IScene {
public:
    const std::string& SceneName() const override;
};

}  // namespace Game
