#pragma once

namespace Engine {

// Registers the animation layer's types: the Animator component, the loaders of animator
// controllers and clips (JSON text resources, by path), and the easing names of Ease fields.
// Harmless to call again.
void RegisterAnimationTypes();

}  // namespace Engine
