/*
 * Names the engine scene; the string is static because a reference is returned.
 */
#include "GameController/Scenes/BookNavigatorScene.h"

namespace Game {

const std::string& BookNavigatorScene::SceneName() const {
    static const std::string name = "BookNavigatorScene";
    return name;
}

}  // namespace Game
