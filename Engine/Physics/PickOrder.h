#pragma once

#include <vector>

namespace Engine {

class Collider2D;

// Sorts colliders front-most first: nearest the camera (smaller world z), then as drawing
// sorts, by the enclosing sorting group's layer and order and then those of a renderer on the
// same object (higher layer, then higher order; an object without a renderer sorts as order 0
// of "Default"), then later in hierarchy order (the loaded scene before the
// kept objects, parents before children, siblings and components in order).
void SortFrontToBack(std::vector<Collider2D*>& colliders);

}  // namespace Engine
