#pragma once

#include "Engine/Core/Handle.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// The objects of one kind that a system walks, held by weak handles in the order they were
// added. A walk first drops the handles of freed objects, then visits those present when it
// began: one added during the walk joins the next, one freed meanwhile is skipped. Walks may
// nest; the outermost reuses one buffer, so walking every frame allocates nothing once the
// list stopped growing.
template <typename T>
class HandleList {
public:
    void Add(T& item) { handles.emplace_back(&item); }
    size_t Size() const { return handles.size(); }

    // Calls visit(T&) for each live object; a visitor returning bool stops the walk with false.
    template <typename Visit>
    void ForEach(Visit&& visit) {
        std::erase_if(handles, [](const Handle<T>& handle) { return handle.IsGone(); });
        std::vector<Handle<T>> nested;
        std::vector<Handle<T>>& walk = walking ? nested : buffer;
        walk.assign(handles.begin(), handles.end());
        WalkGuard guard(walking);
        for (const Handle<T>& handle : walk) {
            T* item = handle.Get();
            if (!item) continue;
            if constexpr (std::is_same_v<std::invoke_result_t<Visit&, T&>, bool>) {
                if (!visit(*item)) break;
            } else {
                visit(*item);
            }
        }
        if (guard.outermost) buffer.clear();
    }

private:
    struct WalkGuard {
        explicit WalkGuard(bool& walking) : walking(walking), outermost(!walking) { walking = true; }
        ~WalkGuard() {
            if (outermost) walking = false;
        }
        bool& walking;
        bool outermost;
    };

    std::vector<Handle<T>> handles;
    std::vector<Handle<T>> buffer;
    bool walking = false;
};

}  // namespace Engine
