/*
 * Turns a clip and a time into writes on scene objects and their components. Apply walks the
 * clip's curves, takes each one's binding from a cache that Resolve fills, and passes the valid
 * ones to Write, which samples the curve and stores the result. Failed lookups are cached as well,
 * so they are neither retried nor logged again before Clear. Positions, angles, scales and colours
 * are read, changed in the curve's own channels and put back, so several curves can share one
 * target.
 */
#include "Engine/Animation/ClipBindings.h"

#include "Engine/Core/AssetCache.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/MaterialRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

#include <array>

namespace Engine {
namespace {

// An index other than 0 or 1 gives z, so the caller must keep within 0 to 2.
float& Channel(Vector3& vector, int index) { return index == 0 ? vector.x : index == 1 ? vector.y : vector.z; }

float& Channel(Color& color, int index) {
    return index == 0 ? color.r : index == 1 ? color.g : index == 2 ? color.b : color.a;
}

// Transform values and the active flag belong to the object itself, so their bindings leave the
// component handle empty. Write needs this to tell such a binding from one whose component has
// been destroyed.
bool NeedsComponent(ClipTarget target) {
    return target != ClipTarget::Position && target != ClipTarget::Rotation && target != ClipTarget::Scale &&
           target != ClipTarget::Active;
}

// The samples are packed from 0 while the channels start at firstChannel: with firstChannel 1 and
// width 2 on a vector, sampled[0] goes to y, sampled[1] to z, and x keeps its value.
template <typename T>
void Overwrite(T& value, const ClipCurve& curve, const float* sampled) {
    for (int i = 0; i < curve.width; ++i) Channel(value, curve.firstChannel + i) = sampled[i];
}

}  // namespace

// The valid flag is set only at the very end, so each early return gives a binding that Apply will
// skip, even if its object or component is already filled in.
ClipBindings::Binding ClipBindings::Resolve(const AnimationClip& clip, const ClipCurve& curve) const {
    Binding binding;
    const auto fail = [&](std::string_view why) {
        Log::Warning("Animation clip '{0}' on '{1}': {2}; its curve '{3}' is skipped.", clip.Source(), root->Name(),
                     why, curve.property);
        return binding;
    };

    GameObject* object = root;
    // An empty path means the animator's own object.
    if (!curve.path.empty()) {
        Transform* found = root->GetTransform().Find(curve.path);
        if (!found) return fail(fmt::format("no object at path '{0}'", curve.path));
        object = &found->GetGameObject();
    }
    binding.object = object;

    switch (curve.target) {
        case ClipTarget::Position:
        case ClipTarget::Rotation:
        case ClipTarget::Scale:
        case ClipTarget::Active: break;
        case ClipTarget::Sprite: {
            auto* renderer = object->GetComponent<SpriteRenderer>();
            if (!renderer) return fail("the object has no SpriteRenderer");
            binding.component = renderer;
            // Loaded in key order, one entry per path, because Write uses the index of the current
            // key to pick from this list.
            for (const auto& path : curve.sprites) binding.sprites.push_back(AssetCache::Instance().Load<Sprite>(path));
            break;
        }
        case ClipTarget::Color: {
            auto* renderer = object->GetComponent<SpriteRenderer>();
            if (!renderer) return fail("the object has no SpriteRenderer");
            binding.component = renderer;
            break;
        }
        case ClipTarget::MaterialFloat:
        case ClipTarget::MaterialColor: {
            auto* renderer = object->GetComponent<MaterialRenderer>();
            if (!renderer) return fail("the object has no renderer with a material");
            binding.component = renderer;
            break;
        }
        case ClipTarget::ComponentFloat:
        case ClipTarget::ComponentColor: {
            Component* component = detail::FindComponentByTypeName(*object, curve.component);
            if (!component) return fail(fmt::format("the object has no {0}", curve.component));
            const TypeInfo* type = component->GetTypeInfo();
            const FieldInfo* field = type ? type->FindField(curve.name) : nullptr;
            // The type must match exactly: an int or double field does not fit a float curve.
            // Write dereferences the field's pointer without a test and relies on this check. A
            // component without type information fails here like one without the field.
            const bool fits = field && (curve.target == ClipTarget::ComponentFloat ? field->ValueType() == typeid(float)
                                                                                   : field->ValueType() == typeid(Color));
            if (!fits) {
                return fail(fmt::format("{0} has no {1} field '{2}'", curve.component,
                                        curve.target == ClipTarget::ComponentFloat ? "float" : "colour", curve.name));
            }
            binding.component = component;
            binding.field = field;
            break;
        }
    }
    binding.valid = true;
    return binding;
}

void ClipBindings::Apply(const AnimationClip& clip, float time) {
    const auto& curves = clip.Curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        // The key holds the clip's address and shares no ownership, so an entry has meaning only
        // while that clip lives. The curve's index tells apart curves of one clip that drive the
        // same target.
        const auto key = std::make_pair(&clip, i);
        auto it = bindings.find(key);
        if (it == bindings.end()) it = bindings.emplace(key, Resolve(clip, curves[i])).first;
        if (it->second.valid) Write(curves[i], it->second, time);
    }
}

void ClipBindings::Write(const ClipCurve& curve, Binding& binding, float time) {
    // A target destroyed since it was looked up is left alone.
    GameObject* object = binding.object.Get();
    Component* component = binding.component.Get();
    if (!object || (NeedsComponent(curve.target) && !component)) return;

    // Four floats hold the widest target, a colour.
    std::array<float, 4> sampled{};
    // A sprite curve has paths instead of numbers to blend; its key is looked up further down.
    if (curve.target != ClipTarget::Sprite) curve.Sample(time, sampled.data());
    Transform& transform = object->GetTransform();

    switch (curve.target) {
        case ClipTarget::Position: {
            Vector3 value = transform.LocalPosition();
            Overwrite(value, curve, sampled.data());
            transform.SetLocalPosition(value);
            break;
        }
        case ClipTarget::Rotation: {
            // The stored angles count only while the rotation is still the one written last. If
            // other code has turned the object since, they are out of date and the angles are read
            // from the transform again.
            const bool unchanged = binding.writtenAngles && transform.LocalRotation() == binding.writtenRotation;
            Vector3 value = unchanged ? *binding.writtenAngles : transform.LocalEulerAngles();
            Overwrite(value, curve, sampled.data());
            transform.SetLocalEulerAngles(value);
            binding.writtenAngles = value;
            // Read back from the transform after the write, so the next comparison is made against
            // the value the transform really holds.
            binding.writtenRotation = transform.LocalRotation();
            break;
        }
        case ClipTarget::Scale: {
            Vector3 value = transform.LocalScale();
            Overwrite(value, curve, sampled.data());
            transform.SetLocalScale(value);
            break;
        }
        case ClipTarget::Active: {
            // Any value but exactly zero means active, so a sample of 0.5 between keys 0 and 1
            // switches the object on.
            const bool active = sampled[0] != 0.0f;
            // Written on change only, so a curve that holds its value does not call SetActive on
            // each update.
            if (object->ActiveSelf() != active) object->SetActive(active);
            break;
        }
        case ClipTarget::Sprite: {
            auto& renderer = static_cast<SpriteRenderer&>(*component);
            const auto& sprite = binding.sprites[curve.KeyAt(time)];
            if (renderer.GetSprite() != sprite) renderer.SetSprite(sprite);
            break;
        }
        case ClipTarget::Color: {
            auto& renderer = static_cast<SpriteRenderer&>(*component);
            Color value = renderer.GetColor();
            Overwrite(value, curve, sampled.data());
            renderer.SetColor(value);
            break;
        }
        case ClipTarget::MaterialFloat:
            static_cast<MaterialRenderer&>(*component).GetMaterial().SetFloat(curve.name, sampled[0]);
            break;
        case ClipTarget::MaterialColor: {
            Material& material = static_cast<MaterialRenderer&>(*component).GetMaterial();
            Color value = material.GetColor(curve.name);
            Overwrite(value, curve, sampled.data());
            material.SetColor(curve.name, value);
            break;
        }
        case ClipTarget::ComponentFloat: {
            float& value = *binding.field->Get<float>(*component);
            // An unchanged value ends here, which also spares the change notice below.
            if (value == sampled[0]) break;
            value = sampled[0];
            // The field may shape a collider (a radius), which the trigger pass must hear of.
            World::Current().Changes().NotePlaced(component->GetGameObject());
            break;
        }
        case ClipTarget::ComponentColor: {
            // This refers to the field inside the component, so overwriting the channels is
            // already the write.
            Color& value = *binding.field->Get<Color>(*component);
            Overwrite(value, curve, sampled.data());
            break;
        }
    }
}

}  // namespace Engine
