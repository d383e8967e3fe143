#include "GameController/Items/TemplateLoader.h"

namespace Game {
namespace {

std::shared_ptr<ITemplateLoader>& Registered() {
    static std::shared_ptr<ITemplateLoader> loader;
    return loader;
}

}  // namespace

void TemplateLoader::Register(std::shared_ptr<ITemplateLoader> loader) { Registered() = std::move(loader); }

std::shared_ptr<const TemplateHandle> TemplateLoader::Load(const std::string& resourcePath) {
    // A copy keeps the loader alive even if a load registers another one.
    const auto loader = Registered();
    return loader ? loader->LoadTemplate(resourcePath) : nullptr;
}

}  // namespace Game
