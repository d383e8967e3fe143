#pragma once

#include <memory>

namespace Engine {

// Shared by an engine object and the weak handles to it; cleared when the object is freed.
struct Lifetime {
    bool alive = true;
};

// Base of scene objects and components: an instance identifier and a lifetime that weak
// handles watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among the objects and components of the process.
    int InstanceId() const { return instanceId; }
    const std::shared_ptr<Lifetime>& GetLifetime() const { return lifetime; }

private:
    int instanceId;
    std::shared_ptr<Lifetime> lifetime = std::make_shared<Lifetime>();
};

}  // namespace Engine
