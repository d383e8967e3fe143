/*
 * Numbers objects from 1 upward and clears the shared lifetime flag on destruction.
 */
#include "Engine/Core/Object.h"

#include <atomic>

namespace Engine {
namespace {

int NextInstanceId() {
    static std::atomic<int> next{1};
    return next++;
}

}  // namespace

Object::Object() : instanceId(NextInstanceId()) {}

Object::~Object() { lifetime->alive = false; }

}  // namespace Engine
