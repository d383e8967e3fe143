/*
 * Builds templates from scene files or in code and makes detached copies of their trees. Beside
 * the tree, a template keeps maps from instance ids to objects inside it. These are raw pointers,
 * so each copy needs them translated to its own objects.
 */
#include "Engine/Core/Template.h"

#include "Engine/Core/AssetCache.h"
#include "Engine/Core/FieldValues.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectCloner.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Platform/Log.h"

namespace Engine {

std::shared_ptr<Template> Template::Load(const std::string& resourcePath) {
    return AssetCache::Instance().Load<Template>(resourcePath);
}

std::shared_ptr<Template> Template::Create(std::string rootName) {
    std::unique_ptr<GameObject> root(new GameObject(nullptr, std::move(rootName)));
    // Children attached later take their active state from this flag, so it has to be true for
    // them to count as active.
    root->activeInHierarchy = true;
    return std::make_shared<Template>("", std::move(root));
}

std::shared_ptr<Template> Template::ReadFromResource(const std::string& resourcePath) {
    std::optional<SceneFile::Result> file = SceneFile::ReadResource(resourcePath);
    if (!file) return nullptr;
    if (file->roots.empty()) {
        Log::Error("Template \"{0}\" holds no object", resourcePath);
        return nullptr;
    }
    if (file->roots.size() > 1) {
        Log::Warning("Template \"{0}\" holds {1} root objects; only the first is used", resourcePath, file->roots.size());
    }
    // The root answers for the instances of its own file, before those of its own template.
    InstanceIds& rootIds = file->instanceScopes[file->roots.front().get()];
    // Assignment, not emplace, lets an id of this file replace an equal one already recorded for
    // the root. The keys stay valid when the root is moved out below, as only the owning pointer
    // moves.
    for (const auto& [id, object] : file->instanceIds) rootIds[id] = object;
    return std::make_shared<Template>(resourcePath, std::move(file->roots.front()), std::move(file->instanceScopes));
}

Template::Template(std::string path, std::unique_ptr<GameObject> root, InstanceScopes scopes)
    : path(std::move(path)), root(std::move(root)), scopes(std::move(scopes)) {}

Template::~Template() = default;

std::unique_ptr<GameObject> Template::CloneWithIds(InstanceScopes& copies) const {
    // Cloning fills the table with pairs of original and copy, which the loop uses to translate
    // owners and targets.
    RemapTable remap;
    std::unique_ptr<GameObject> copy = ObjectCloner::Clone(*root, remap);
    for (const auto& [owner, ids] : scopes) {
        auto* ownerCopy = static_cast<GameObject*>(remap.Find(owner));
        if (!ownerCopy) continue;  // not in the tree
        InstanceIds& copiedIds = copies[ownerCopy];
        for (const auto& [id, object] : ids) {
            // An id whose object was not copied is dropped, and one already present in copies is
            // kept.
            if (auto* objectCopy = static_cast<GameObject*>(remap.Find(object))) copiedIds.emplace(id, objectCopy);
        }
    }
    return copy;
}

}  // namespace Engine
