#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/FieldValues.h"
#include "Engine/Core/MethodArgument.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

// One editor field: a name and the value's place in its owner (a component or a record).
class FieldInfo {
public:
    FieldInfo(std::string name, const ValueOps& ops, std::function<void*(void* owner)> address)
        : name(std::move(name)), ops(&ops), address(std::move(address)) {}

    const std::string& Name() const { return name; }
    const ValueOps& Ops() const { return *ops; }
    const char* Kind() const { return ops->kind; }
    std::type_index ValueType() const { return ops->type; }

    // The field's value in a component (or a record, for record fields), or nullptr when the
    // field does not hold a V. Animation clips use this for component float and colour fields.
    template <typename V>
    V* Get(Component& owner) const {
        return ValueType() == typeid(V) ? static_cast<V*>(Address(&owner)) : nullptr;
    }
    template <typename V>
    V* GetInRecord(void* record) const {
        return ValueType() == typeid(V) ? static_cast<V*>(address(record)) : nullptr;
    }
    // The untyped address; for component fields `owner` is a Component*.
    void* Address(void* owner) const { return address(owner); }

private:
    std::string name;
    const ValueOps* ops;
    std::function<void*(void*)> address;
};

template <typename R>
std::vector<FieldInfo>& RecordFields<R>::List() {
    static std::vector<FieldInfo> fields;
    return fields;
}

// One method callable by name with a MethodArgument.
class MethodInfo {
public:
    using Call = std::function<void(Component& target, const MethodArgument& argument)>;
    MethodInfo(std::string name, Call call) : name(std::move(name)), call(std::move(call)) {}
    const std::string& Name() const { return name; }
    void Invoke(Component& target, const MethodArgument& argument) const { call(target, argument); }

private:
    std::string name;
    Call call;
};

namespace detail {
// Converts an argument to a method's parameter type: none gives the default value; numbers
// and bools convert among themselves; a string converts only to a string. False on a mismatch.
bool ConvertArgument(const MethodArgument& argument, std::string& out);
bool ConvertArgument(const MethodArgument& argument, int& out);
bool ConvertArgument(const MethodArgument& argument, bool& out);
bool ConvertArgument(const MethodArgument& argument, float& out);
void WarnArgumentMismatch(std::string_view method, const MethodArgument& argument);
}  // namespace detail

// A registered component type: its name in scene files, its base type, how to create one, its
// editor fields and its methods callable by name. Declare fields and methods once, where the type
// is registered:
//
//     TypeRegistry::Instance().Register<Padlock>("Padlock")
//         .Field("correctCode", &Padlock::correctCode)
//         .Method("Finish", &Padlock::Finish);
class TypeInfo {
public:
    TypeInfo(std::string name, std::type_index type) : name(std::move(name)), type(type) {}

    const std::string& Name() const { return name; }
    std::type_index Type() const { return type; }
    const TypeInfo* Base() const { return base; }
    bool IsAbstract() const { return !factory; }
    // This type or one of its bases has the name / is the type.
    bool IsA(std::string_view typeName) const;
    bool IsA(const TypeInfo& other) const;

    // A new default instance; nullptr for abstract types.
    std::unique_ptr<Component> Create() const { return factory ? factory() : nullptr; }

    // Fields and methods including those of the base types (base first for fields; the most
    // derived wins for methods).
    const FieldInfo* FindField(std::string_view fieldName) const;
    std::vector<const FieldInfo*> AllFields() const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    const std::vector<FieldInfo>& OwnFields() const { return fields; }

    template <typename C, typename V>
    TypeInfo& Field(std::string fieldName, V C::*member);

    // A member function with no parameter or one of std::string (or const&), int, bool, float.
    template <typename C, typename R, typename... P>
    TypeInfo& Method(std::string methodName, R (C::*method)(P...));
    template <typename C, typename R, typename... P>
    TypeInfo& Method(std::string methodName, R (C::*method)(P...) const);
    // Any callable taking the component and the raw argument.
    template <typename C>
    TypeInfo& MethodWithArgument(std::string methodName, std::function<void(C&, const MethodArgument&)> call);

private:
    friend class TypeRegistry;

    template <typename C, typename P>
    static void CallWith(C& target, const MethodArgument& argument, std::string_view methodName,
                         const std::function<void(C&, P)>& call);

    std::string name;
    std::type_index type;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

// Adds fields to a nested record type.
template <typename R>
class RecordBuilder {
public:
    template <typename V>
    RecordBuilder& Field(std::string fieldName, V R::*member) {
        RecordFields<R>::List().emplace_back(std::move(fieldName), OpsFor<V>(),
                                             [member](void* owner) -> void* { return &(static_cast<R*>(owner)->*member); });
        return *this;
    }
};

// The one registry of component types, filled once by each layer and by the game; it survives
// world resets. Registering a type again replaces its fields and methods.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <typename T, typename Base = Component>
    TypeInfo& Register(std::string name);

    // Record types nested in fields. Registering again replaces the field list.
    template <typename R>
    RecordBuilder<R> RegisterRecord() {
        RecordFields<R>::List().clear();
        return {};
    }

    template <typename E>
    void RegisterEnum(std::initializer_list<std::pair<std::string_view, E>> names) {
        EnumNames<E>::Set(names);
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <typename T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }

    // For EnsureComponentType: a type added in code without registration gets an entry named
    // after its C++ type, so that it can be instantiated (without fields).
    template <typename T>
    void Ensure();

private:
    TypeInfo& Entry(std::type_index type, std::string name);

    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, TypeInfo*, std::less<>> byName;
};

template <typename T>
void EnsureComponentType() {
    TypeRegistry::Instance().Ensure<T>();
}

template <typename T, typename Base>
TypeInfo& TypeRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "registered types derive from Engine::Component");
    static_assert(std::is_base_of_v<Base, T>, "Base must be a base of T");
    TypeInfo& info = Entry(std::type_index(typeid(T)), std::move(name));
    info.fields.clear();
    info.methods.clear();
    info.base = nullptr;
    if constexpr (!std::is_same_v<Base, Component>) {
        info.base = Find<Base>();
        if (!info.base) info.base = &Entry(std::type_index(typeid(Base)), typeid(Base).name());
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.factory = [] { return std::unique_ptr<Component>(new T()); };
    } else {
        info.factory = nullptr;
    }
    return info;
}

template <typename T>
void TypeRegistry::Ensure() {
    if (byType.count(std::type_index(typeid(T)))) return;
    TypeInfo& info = Entry(std::type_index(typeid(T)), typeid(T).name());
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.factory = [] { return std::unique_ptr<Component>(new T()); };
    }
}

template <typename C, typename V>
TypeInfo& TypeInfo::Field(std::string fieldName, V C::*member) {
    static_assert(std::is_base_of_v<Component, C>);
    fields.emplace_back(std::move(fieldName), OpsFor<V>(), [member](void* owner) -> void* {
        return &(static_cast<C*>(static_cast<Component*>(owner))->*member);
    });
    return *this;
}

template <typename C, typename P>
void TypeInfo::CallWith(C& target, const MethodArgument& argument, std::string_view methodName,
                        const std::function<void(C&, P)>& call) {
    std::decay_t<P> value{};
    if (!detail::ConvertArgument(argument, value)) {
        detail::WarnArgumentMismatch(methodName, argument);
        return;
    }
    call(target, value);
}

template <typename C, typename R, typename... P>
TypeInfo& TypeInfo::Method(std::string methodName, R (C::*method)(P...)) {
    static_assert(sizeof...(P) <= 1, "methods called by name take at most one argument");
    if constexpr (sizeof...(P) == 0) {
        methods.emplace_back(methodName, [method](Component& target, const MethodArgument&) {
            (static_cast<C&>(target).*method)();
        });
    } else {
        std::function<void(C&, P...)> call = [method](C& target, P... value) { (target.*method)(value...); };
        methods.emplace_back(methodName, [call, methodName](Component& target, const MethodArgument& argument) {
            CallWith<C, P...>(static_cast<C&>(target), argument, methodName, call);
        });
    }
    return *this;
}

template <typename C, typename R, typename... P>
TypeInfo& TypeInfo::Method(std::string methodName, R (C::*method)(P...) const) {
    static_assert(sizeof...(P) <= 1, "methods called by name take at most one argument");
    if constexpr (sizeof...(P) == 0) {
        methods.emplace_back(methodName, [method](Component& target, const MethodArgument&) {
            (static_cast<const C&>(target).*method)();
        });
    } else {
        std::function<void(C&, P...)> call = [method](C& target, P... value) { (target.*method)(value...); };
        methods.emplace_back(methodName, [call, methodName](Component& target, const MethodArgument& argument) {
            CallWith<C, P...>(static_cast<C&>(target), argument, methodName, call);
        });
    }
    return *this;
}

template <typename C>
TypeInfo& TypeInfo::MethodWithArgument(std::string methodName, std::function<void(C&, const MethodArgument&)> call) {
    methods.emplace_back(std::move(methodName), [call = std::move(call)](Component& target, const MethodArgument& argument) {
        call(static_cast<C&>(target), argument);
    });
    return *this;
}

template <typename T>
T* ValueTraits<Handle<T>>::FindOnObject(GameObject& object) {
    return object.template GetComponent<T>();
}

}  // namespace Engine
