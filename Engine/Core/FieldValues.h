#pragma once

#include "Engine/Core/AssetCache.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/MethodArgument.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class FieldInfo;

// What a field reader needs from the scene file being read: error reports that name the file,
// object and field, a field path for nested values, and references resolved once the whole
// file has been read.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    virtual void Error(std::string_view message) = 0;
    virtual void PushField(std::string_view name) = 0;
    virtual void PopField() = 0;
    // `reference` is "id", "id/path/below" or either with ":ComponentType". The resolver is
    // called after the file has been read with the object named (an unknown id or path is
    // reported by the context) and the component type part ("" when absent); it returns an error
    // message, or "" when fine.
    virtual void DeferReference(std::string reference,
                                std::function<std::string(GameObject& object, std::string_view componentType)> resolve) = 0;
};

// Originals to copies, for the references inside an instantiated tree.
class RemapTable {
public:
    void Add(const Object* original, Object* copy) { map[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = map.find(original);
        return it == map.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map;
};

// The operations of one field value type.
struct ValueOps {
    std::type_index type;
    const char* kind;
    bool (*read)(void* value, const Json& json, FieldReadContext& context);
    // dst = src, then references into the copied tree are remapped.
    void (*copy)(void* dst, const void* src, const RemapTable& remap);
};

namespace detail {
// Reads a record's fields from a JSON object.
bool ReadRecordFields(void* record, const std::vector<FieldInfo>& fields, const Json& json, FieldReadContext& context);
void RemapRecordFields(void* record, const std::vector<FieldInfo>& fields, const RemapTable& remap);
// The first component of the object whose registered type is (or derives from) the named type.
Component* FindComponentByTypeName(GameObject& object, std::string_view typeName);
std::string DescribeJson(const Json& json);
// "[index]", the field path part of a list element.
std::string IndexLabel(size_t index);
}  // namespace detail

// The fields of a nested record type (a plain struct inside a component's fields), registered
// with TypeRegistry::RegisterRecord.
template <typename R>
struct RecordFields {
    static std::vector<FieldInfo>& List() {
        static std::vector<FieldInfo> fields;
        return fields;
    }
};

template <typename T>
struct IsHandle : std::false_type {};
template <typename T>
struct IsHandle<Handle<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// How a field value type is read from JSON and copied. Specialised for the supported scalar
// types below; vectors, handles, assets (shared_ptr), enums and records are handled generically.
template <typename T, typename Enable = void>
struct ValueTraits;

template <typename T>
const ValueOps& OpsFor();

#define ENGINE_SCALAR_TRAITS(Type, Kind)                                                 \
    template <>                                                                          \
    struct ValueTraits<Type> {                                                           \
        static constexpr const char* kind = Kind;                                        \
        static bool Read(Type& value, const Json& json, FieldReadContext& context);      \
        static void Remap(Type&, const RemapTable&) {}                                   \
    };

ENGINE_SCALAR_TRAITS(bool, "bool")
ENGINE_SCALAR_TRAITS(int, "int")
ENGINE_SCALAR_TRAITS(float, "float")
ENGINE_SCALAR_TRAITS(double, "float")
ENGINE_SCALAR_TRAITS(std::string, "string")
ENGINE_SCALAR_TRAITS(Vector2, "Vector2")
ENGINE_SCALAR_TRAITS(Vector3, "Vector3")
ENGINE_SCALAR_TRAITS(Vector4, "Vector4")
ENGINE_SCALAR_TRAITS(Quaternion, "rotation")
ENGINE_SCALAR_TRAITS(Color, "colour")
ENGINE_SCALAR_TRAITS(Rect, "Rect")
ENGINE_SCALAR_TRAITS(MethodArgument, "argument")
#undef ENGINE_SCALAR_TRAITS

// Enumerations: a registered member name, or its number.
template <typename E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* kind = "enum";
    static bool Read(E& value, const Json& json, FieldReadContext& context) {
        if (json.is_string()) {
            if (auto parsed = EnumNames<E>::Parse(json.get<std::string>())) {
                value = *parsed;
                return true;
            }
            context.Error("unknown enum name " + detail::DescribeJson(json));
            return false;
        }
        if (json.is_number_integer()) {
            value = static_cast<E>(json.get<long long>());
            return true;
        }
        context.Error("expected an enum name, got " + detail::DescribeJson(json));
        return false;
    }
    static void Remap(E&, const RemapTable&) {}
};

// Lists: a JSON array of element values.
template <typename T>
struct ValueTraits<std::vector<T>> {
    static constexpr const char* kind = "list";
    static bool Read(std::vector<T>& value, const Json& json, FieldReadContext& context) {
        if (!json.is_array()) {
            context.Error("expected a list, got " + detail::DescribeJson(json));
            return false;
        }
        // Sized first: deferred references point into the elements.
        value.clear();
        value.resize(json.size());
        bool ok = true;
        for (size_t i = 0; i < json.size(); ++i) {
            context.PushField(detail::IndexLabel(i));
            if constexpr (std::is_same_v<T, bool>) {
                bool element = false;  // std::vector<bool> has no element references
                ok = ValueTraits<bool>::Read(element, json[i], context) && ok;
                value[i] = element;
            } else {
                ok = ValueTraits<T>::Read(value[i], json[i], context) && ok;
            }
            context.PopField();
        }
        return ok;
    }
    static void Remap(std::vector<T>& value, const RemapTable& remap) {
        if constexpr (!std::is_same_v<T, bool>) {
            for (auto& element : value) ValueTraits<T>::Remap(element, remap);
        }
    }
};

// References to objects and components of the same scene or template: {"ref": "id"},
// {"ref": "id:ComponentType"}, or through a path below the object ("hud/SoundsPanel:Image",
// see SceneFile.h); null for none.
template <typename T>
struct ValueTraits<Handle<T>> {
    static constexpr const char* kind = "reference";
    static bool Read(Handle<T>& value, const Json& json, FieldReadContext& context) {
        value.Reset();
        if (json.is_null()) return true;
        if (!json.is_object() || !json.contains("ref") || !json["ref"].is_string()) {
            context.Error("expected {\"ref\": \"id\"} or null, got " + detail::DescribeJson(json));
            return false;
        }
        Handle<T>* slot = &value;
        context.DeferReference(json["ref"].get<std::string>(),
                               [slot](GameObject& object, std::string_view componentType) -> std::string {
                                   return Resolve(*slot, object, componentType);
                               });
        return true;
    }
    static void Remap(Handle<T>& value, const RemapTable& remap) {
        if (T* target = value.Get()) {
            if (Object* copy = remap.Find(target)) value.Reset(dynamic_cast<T*>(copy));
        }
    }

private:
    static std::string Resolve(Handle<T>& slot, GameObject& object, std::string_view componentType) {
        if constexpr (std::is_same_v<T, GameObject>) {
            slot.Reset(&object);
            return "";
        } else {
            Component* found = componentType.empty() ? nullptr : detail::FindComponentByTypeName(object, componentType);
            T* typed = nullptr;
            if (componentType.empty()) {
                typed = FindOnObject(object);
            } else if (found) {
                typed = dynamic_cast<T*>(found);
            }
            if (!typed) return "the referenced object has no component of the field's type";
            slot.Reset(typed);
            return "";
        }
    }
    static T* FindOnObject(GameObject& object);
};

// Asset references: a resource path resolved through the asset cache; null for none.
template <typename T>
struct ValueTraits<std::shared_ptr<T>> {
    static constexpr const char* kind = "asset";
    static bool Read(std::shared_ptr<T>& value, const Json& json, FieldReadContext& context) {
        value.reset();
        if (json.is_null() || (json.is_string() && json.get<std::string>().empty())) return true;
        if (!json.is_string()) {
            context.Error("expected an asset path, got " + detail::DescribeJson(json));
            return false;
        }
        value = AssetCache::Instance().Load<T>(json.get<std::string>());
        if (!value) {
            context.Error("asset not found: " + json.get<std::string>());
            return false;
        }
        return true;
    }
    static void Remap(std::shared_ptr<T>&, const RemapTable&) {}
};

// Nested records: any other class type, read through the fields registered for it.
template <typename R>
struct ValueTraits<R, std::enable_if_t<std::is_class_v<R> && !IsVector<R>::value && !IsHandle<R>::value &&
                                       !IsSharedPtr<R>::value>> {
    static constexpr const char* kind = "record";
    static bool Read(R& value, const Json& json, FieldReadContext& context) {
        if (!json.is_object()) {
            context.Error("expected a record, got " + detail::DescribeJson(json));
            return false;
        }
        return detail::ReadRecordFields(&value, RecordFields<R>::List(), json, context);
    }
    static void Remap(R& value, const RemapTable& remap) { detail::RemapRecordFields(&value, RecordFields<R>::List(), remap); }
};

template <typename T>
const ValueOps& OpsFor() {
    static const ValueOps ops{
        std::type_index(typeid(T)),
        ValueTraits<T>::kind,
        [](void* value, const Json& json, FieldReadContext& context) {
            return ValueTraits<T>::Read(*static_cast<T*>(value), json, context);
        },
        [](void* dst, const void* src, const RemapTable& remap) {
            T& target = *static_cast<T*>(dst);
            target = *static_cast<const T*>(src);
            ValueTraits<T>::Remap(target, remap);
        },
    };
    return ops;
}

}  // namespace Engine
