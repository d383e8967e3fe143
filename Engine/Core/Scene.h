#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: its engine name, the file it came from, and its ordered root objects. The
// world owns it; it lives until the next scene load replaces it. The kept objects (see
// World::KeepAcrossLoads) form a scene of their own that is never unloaded.
class Scene {
public:
    Scene(std::string name, std::string path, int serial, bool keptObjects)
        : name(std::move(name)), path(std::move(path)), serial(serial), keptObjects(keptObjects) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    // The scene file's resource path ("" for scenes built in code).
    const std::string& Path() const { return path; }
    // Distinct for every load, also when the same scene is loaded again.
    int Serial() const { return serial; }
    bool IsKeptObjects() const { return keptObjects; }

    size_t RootCount() const { return roots.size(); }
    GameObject& Root(size_t index) const { return *roots[index]; }
    std::vector<GameObject*> Roots() const;

    // The errors its scene file logged when loaded (SceneFile::Result::errors); none for scenes built in code.
    const std::vector<std::string>& FileErrors() const { return fileErrors; }

private:
    friend class World;

    std::string name;
    std::string path;
    int serial;
    bool keptObjects;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<std::string> fileErrors;
};

}  // namespace Engine
