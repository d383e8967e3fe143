/*
 * Names the engine scene; the static string outlives the returned reference.
 */
#include "GameController/Scenes/PictureNavigatorScene.h"

namespace Game {

const std::string& PictureNavigatorScene::SceneName() const {
    static const std::string name = "PictureNavigatorScene";
    return name;
}

}  // namespace Game
