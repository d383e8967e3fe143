#include "Engine/Core/Template.h"

#include "Engine/Core/AssetCache.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Platform/Log.h"

namespace Engine {

std::shared_ptr<Template> Template::Load(const std::string& resourcePath) {
    return AssetCache::Instance().Load<Template>(resourcePath);
}

std::shared_ptr<Template> Template::Create(std::string rootName) {
    std::unique_ptr<GameObject> root(new GameObject(nullptr, std::move(rootName)));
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
    auto loaded = std::make_shared<Template>(resourcePath, std::move(file->roots.front()));
    loaded->SetFileErrors(std::move(file->errors));
    return loaded;
}

Template::Template(std::string path, std::unique_ptr<GameObject> root) : path(std::move(path)), root(std::move(root)) {}

Template::~Template() = default;

}  // namespace Engine
