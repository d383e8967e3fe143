// An input is an animator controller (its clips are the shipped ones it names, or inline): it
// plays on an object while every parameter it declares is set, for a few frames.

#include "FuzzSupport.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto json = Engine::JsonText::Parse(Fuzz::Text(data, size));
    if (!json) return 0;
    Fuzz::Session session;
    auto controller = Engine::AnimatorController::FromJson(*json, "fuzzed", [](const std::string& path) {
        return std::shared_ptr<const Engine::AnimationClip>(Engine::AssetCache::Instance().Load<Engine::AnimationClip>(path));
    });
    if (!controller) return 0;
    auto& animator = session.World().CreateObject("Animated").AddComponent<Engine::Animator>();
    animator.SetController(controller);
    session.World().SetFrameTime(0.25f);
    for (int frame = 0; frame < 4; ++frame) {
        for (const auto& parameter : controller->Parameters()) {
            switch (parameter.type) {
                case Engine::AnimatorParameterType::Trigger: animator.SetTrigger(parameter.name); break;
                case Engine::AnimatorParameterType::Bool: animator.SetBool(parameter.name, frame % 2 == 0); break;
                case Engine::AnimatorParameterType::Float:
                    animator.SetFloat(parameter.name, static_cast<float>(frame) - 1.5f);
                    break;
            }
        }
        session.World().Step();
    }
    return 0;
}
