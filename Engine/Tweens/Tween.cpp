/*
 * Tells whether the object behind a tween still exists, and lets handles query or stop a tween by
 * its finished flag without owning it.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"

namespace Engine {

TweenTarget::TweenTarget(const Component& component)
    : key(&component), lifetime(component.GetLifetime()), isComponent(true) {}

TweenTarget::TweenTarget(const GameObject& object) : key(&object), lifetime(object.GetLifetime()) {}

bool TweenTarget::Gone() const {
    if (!key) return false;
    // The shared lifetime is checked before the key is dereferenced, because the key dangles once
    // the object has been freed.
    if (!lifetime || !lifetime->alive) return true;
    return isComponent ? static_cast<const Component*>(key)->IsDestroying()
                       : static_cast<const GameObject*>(key)->IsDestroying();
}

bool TweenHandle::IsActive() const {
    const auto running = tween.lock();
    return running && !running->finished;
}

void TweenHandle::Kill() {
    if (const auto running = tween.lock()) running->finished = true;
}

}  // namespace Engine
