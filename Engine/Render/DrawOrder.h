#pragma once

#include <vector>

namespace Engine {

class Renderer;
class World;

// The order in which the window backend draws the world's renderers, back to front:
//   by sorting layer, then sorting order (a sorting group's own values standing for every
//   renderer under it, so that the group is drawn as one unit), then depth (larger z first, as
//   the camera looks along +z), then hierarchy order; inside a group, by each renderer's own
//   layer, order, depth and hierarchy order.
// Only enabled renderers of active objects are listed, and no sprite masks (they are not drawn;
// they only clip sprites).
class DrawOrder {
public:
    static std::vector<Renderer*> BackToFront(const World& world);
};

}  // namespace Engine
