#pragma once

#include <vector>

namespace Engine {

class Collider2D;

// Sorts colliders front-most first: nearest the camera (smaller world z), then by the sorting
// of a renderer on the same object (higher sorting layer, then higher order; an object without
// one sorts as order 0 of "Default"), then later in hierarchy order (the loaded scene before the
// kept objects, parents before children, siblings and components in order).
void SortFrontToBack(std::vector<Collider2D*>& colliders);

}  // namespace Engine
