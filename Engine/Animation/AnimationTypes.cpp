/*
 * Makes the animator, the easing names and two kinds of JSON asset available to the engine. Both
 * loaders read their text through ReadAsset and pass the parsed document to the asset's own
 * FromJson.
 */
#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Json.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Tweens/Easing.h"

namespace Engine {
namespace {

// The JSON text of an animation asset; nothing (with an error) when missing or damaged.
std::optional<Json> ReadAsset(const std::string& path, std::string_view kind) {
    const auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("{0} '{1}' was not found.", kind, path);
        return std::nullopt;
    }
    auto json = JsonText::Parse(*text);
    // A failed parse is logged and the empty result is returned, which the loaders turn into null.
    if (!json) Log::Error("{0} '{1}' is not valid JSON.", kind, path);
    return json;
}

}  // namespace

void RegisterAnimationTypes() {
    Animator::RegisterType(TypeRegistry::Instance());
    Easing::RegisterNames();

    AssetCache& assets = AssetCache::Instance();
    assets.RegisterLoader<AnimationClip>([](const std::string& path) -> std::shared_ptr<AnimationClip> {
        const auto json = ReadAsset(path, "Animation clip");
        // Null means missing or invalid JSON; valid JSON with unusable content still gives a clip,
        // possibly an empty one.
        return json ? AnimationClip::FromJson(*json, path) : nullptr;
    });
    assets.RegisterLoader<AnimatorController>([](const std::string& path) -> std::shared_ptr<AnimatorController> {
        const auto json = ReadAsset(path, "Animator controller");
        if (!json) return nullptr;
        // The controller gets its clips by path through this callback, which goes back to the
        // cache and so relies on the clip loader registered above.
        return AnimatorController::FromJson(*json, path, [](const std::string& clipPath) {
            return std::shared_ptr<const AnimationClip>(AssetCache::Instance().Load<AnimationClip>(clipPath));
        });
    });
}

}  // namespace Engine
