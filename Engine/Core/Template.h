#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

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

    explicit Template(std::string path, std::unique_ptr<GameObject> root);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    // The resource path it was loaded from ("" when built in code).
    const std::string& Path() const { return path; }
    GameObject& Root() const { return *root; }
    // The errors its file logged when it was read (SceneFile::Result::errors).
    const std::vector<std::string>& FileErrors() const { return fileErrors; }
    void SetFileErrors(std::vector<std::string> errors) { fileErrors = std::move(errors); }

private:
    std::string path;
    std::vector<std::string> fileErrors;
    std::unique_ptr<GameObject> root;
};

}  // namespace Engine
