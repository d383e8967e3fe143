#pragma once

#include "Engine/Core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

// A weak reference to a scene object or a component. It reads as empty once the target has been
// freed (after the destroy pass of the frame in which it was destroyed). Compares by identity.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    Handle(T& target) { Reset(&target); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) {
        Reset(other.Get());
    }

    // The target, or nullptr once it is gone.
    T* Get() const { return (target && lifetime && lifetime->alive) ? target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsGone() const { return Get() == nullptr; }

    void Reset(T* newTarget = nullptr) {
        target = newTarget;
        lifetime = newTarget ? static_cast<const Object*>(newTarget)->GetLifetime() : nullptr;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* target = nullptr;
    std::shared_ptr<Lifetime> lifetime;
};

class GameObject;
using ObjectHandle = Handle<GameObject>;

}  // namespace Engine
