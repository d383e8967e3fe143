#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

class GameObject;

// The ids by which a scene-file path reaches the instances nested in a tree: for the root of an
// instance (or of a template file), the ids of the template instances placed in its file.
using InstanceIds = std::unordered_map<std::string, GameObject*>;
using InstanceScopes = std::unordered_map<const GameObject*, InstanceIds>;

// A tree of objects to instantiate (World::Instantiate): loaded from a template file by resource
// path through the asset cache (one path, one shared Template), or built in code. Its objects are
// template objects: they never receive component steps and are not part of any scene.
class Template {
public:
    // Through the asset cache; nullptr (error logged) when the file is missing or unreadable.
    static std::shared_ptr<Template> Load(const std::string& resourcePath);
    // An empty template to fill in code: add components and children to Root().
    static std::shared_ptr<Template> Create(std::string rootName);
    // The asset cache's loader: reads a template file (no caching here).
    static std::shared_ptr<Template> ReadFromResource(const std::string& resourcePath);

    explicit Template(std::string path, std::unique_ptr<GameObject> root, InstanceScopes scopes = {});
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    // The resource path it was loaded from ("" when built in code).
    const std::string& Path() const { return path; }
    GameObject& Root() const { return *root; }

    // A detached copy of the tree (as ObjectCloner::Clone); `scopes` receives the instance ids of
    // the copy's root and of every instance nested in it, pointing at the copies.
    std::unique_ptr<GameObject> CloneWithIds(InstanceScopes& scopes) const;

private:
    std::string path;
    std::unique_ptr<GameObject> root;
    InstanceScopes scopes;
};

}  // namespace Engine
