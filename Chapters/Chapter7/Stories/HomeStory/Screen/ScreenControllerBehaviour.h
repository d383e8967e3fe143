#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <unordered_map>

namespace Engine {
class Material;
class SpriteRenderer;
class TypeRegistry;
}

namespace Game {

class PotentiometerBehaviour;
class SceneryBehaviour;
class ScreenButtonBehaviour;
class SliderBehaviour;

// The television's tuning: the slider sets the picture's horizontal distortion and the knob its
// vertical one, each through one quartic curve; with both near zero the screen is tuned, the
// controls glide to their tuned place and lock, and the arrows pan the picture.
class ScreenControllerBehaviour : public Engine::Component {
public:
    static constexpr const char* DistortionX = "_DistortionX";
    static constexpr const char* DistortionY = "_DistortionY";
    static constexpr float TunedValue = 0.75f;
    static constexpr float GlideTime = 0.4f;

    Engine::Handle<SliderBehaviour> sliderX;
    Engine::Handle<PotentiometerBehaviour> potentiometerY;
    Engine::Handle<Engine::SpriteRenderer> scenery;
    Engine::Handle<SceneryBehaviour> sceneryBehaviour;
    Engine::Handle<ScreenButtonBehaviour> top;
    Engine::Handle<ScreenButtonBehaviour> right;
    Engine::Handle<ScreenButtonBehaviour> bottom;
    Engine::Handle<ScreenButtonBehaviour> left;
    float maxAbsDistortion = 3;
    float distortionEpsilon = 0.1f;
    float moveSpeed = 1;
    std::string checkpointName;

    // The distortion of a control at value x, clamped to +-maxAbsDistortion.
    float Distortion(float x) const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { subscriptions.Clear(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The picture follows the controls from their creation, so that the check at the start reads
    // their places and not the material's defaults, whichever of them starts first.
    void ApplyDistortion(const char* parameter, float value);
    void TunedCheck();
    bool IsTuned() const;
    void SetInteraction(bool controlsDraggable);
    void OnButtonDown(const ScreenButtonBehaviour* button);
    template <typename Control>
    Engine::Sequence Glide(Engine::Handle<Control> control);

    static constexpr float targetDistortion = 0;
    Engine::Material* material = nullptr;
    // The checks wait for the services, fetched before the first frame.
    bool started = false;
    std::unordered_map<const ScreenButtonBehaviour*, float> dX;
    std::unordered_map<const ScreenButtonBehaviour*, float> dY;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
