#pragma once

namespace Engine {

// Registers the component types of the input and physics layer: Camera, Collider2D,
// BoxCollider2D, CircleCollider2D, Rigidbody2D (with RigidbodyType2D) and AreaEffector2D.
// Harmless to call again.
void RegisterInputTypes();

}  // namespace Engine
