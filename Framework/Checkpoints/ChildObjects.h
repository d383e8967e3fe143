#pragma once

namespace Engine {
class GameObject;
}

namespace Game {

// Destroys every child object of `object` (at the end of the frame, as every destroy).
void DestroyChildren(Engine::GameObject& object);

}  // namespace Game
