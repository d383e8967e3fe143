/*
 * Gives out owner ids counted up atomically from 2^62, so that concurrent callers never share one.
 */
#include "GameController/DependencyManager/DependencyId.h"

#include <atomic>

namespace Game {

DependencyId DependencyId::Unique() {
    static std::atomic<uint64_t> next{uint64_t{1} << 62};
    return DependencyId(next.fetch_add(1));
}

}  // namespace Game
