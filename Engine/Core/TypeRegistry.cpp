/*
 * Backs name-based access to component types: a type's entry is found by name or by C++ type, and
 * its fields and methods are then searched up the chain of base pointers. Entries are owned by the
 * map keyed on C++ type, while the name map holds plain pointers into it, so both must be kept in
 * step when a type is renamed. The conversion helpers turn a loosely typed argument into a
 * method's parameter type before the call.
 */
#include "Engine/Core/TypeRegistry.h"

#include "Engine/Platform/Log.h"

#include <cmath>

namespace Engine {

bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        if (type->name == typeName) return true;
    }
    return false;
}

// Compares addresses, which works because the registry keeps a single entry per C++ type, even
// across a rename.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        if (type == &other) return true;
    }
    return false;
}

// Starts at the most derived type, so a field there hides one of the same name in a base.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const auto& field : type->fields) {
            if (field.Name() == fieldName) return &field;
        }
    }
    return nullptr;
}

// The pointers refer into each type's own field vector, so adding fields or registering the type
// again invalidates them.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* type = this; type; type = type->base) chain.push_back(type);
    std::vector<const FieldInfo*> all;
    // The chain was gathered from derived to base; walking it backwards puts base fields first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const auto& field : (*it)->fields) all.push_back(&field);
    }
    return all;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const auto& method : type->methods) {
            if (method.Name() == methodName) return &method;
        }
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

// An existing entry is renamed in place, never replaced, so base pointers held by derived types
// stay valid. A base first created under its C++ name, because a derived type was registered
// earlier, thus gets its proper name later.
TypeInfo& TypeRegistry::Entry(std::type_index type, std::string name) {
    auto it = byType.find(type);
    if (it == byType.end()) {
        it = byType.emplace(type, std::make_unique<TypeInfo>(name, type)).first;
    } else if (it->second->name != name) {
        // The old name may since have been taken over by another type, so it is erased only while
        // it still points to this entry.
        auto named = byName.find(it->second->name);
        if (named != byName.end() && named->second == it->second.get()) byName.erase(named);
        it->second->name = name;
    }
    TypeInfo* info = it->second.get();
    auto named = byName.find(name);
    if (named != byName.end() && named->second != info) {
        Log::Warning("Component type name \"{0}\" was registered for two types; the later one wins", name);
    }
    // On a clash the earlier type can no longer be found by this name, but still can by its C++
    // type.
    byName[name] = info;
    return *info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second.get();
}

namespace detail {

bool ConvertArgument(const MethodArgument& argument, std::string& out) {
    if (std::holds_alternative<std::monostate>(argument)) {
        out.clear();
        return true;
    }
    if (const auto* text = std::get_if<std::string>(&argument)) {
        out = *text;
        return true;
    }
    return false;
}

bool ConvertArgument(const MethodArgument& argument, int& out) {
    if (std::holds_alternative<std::monostate>(argument)) {
        out = 0;
    } else if (const auto* number = std::get_if<int>(&argument)) {
        out = *number;
    } else if (const auto* real = std::get_if<float>(&argument)) {
        // Rounds to nearest, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        out = static_cast<int>(std::lround(*real));
    } else if (const auto* flag = std::get_if<bool>(&argument)) {
        out = *flag ? 1 : 0;
    } else {
        return false;
    }
    return true;
}

bool ConvertArgument(const MethodArgument& argument, bool& out) {
    if (std::holds_alternative<std::monostate>(argument)) {
        out = false;
    } else if (const auto* flag = std::get_if<bool>(&argument)) {
        out = *flag;
    } else if (const auto* number = std::get_if<int>(&argument)) {
        out = *number != 0;
    } else if (const auto* real = std::get_if<float>(&argument)) {
        // No rounding here: 0.4 becomes true, though the int conversion turns it into 0.
        out = *real != 0;
    } else {
        return false;
    }
    return true;
}

bool ConvertArgument(const MethodArgument& argument, float& out) {
    if (std::holds_alternative<std::monostate>(argument)) {
        out = 0;
    } else if (const auto* real = std::get_if<float>(&argument)) {
        out = *real;
    } else if (const auto* number = std::get_if<int>(&argument)) {
        out = static_cast<float>(*number);
    } else if (const auto* flag = std::get_if<bool>(&argument)) {
        out = *flag ? 1.0f : 0.0f;
    } else {
        return false;
    }
    return true;
}

void WarnArgumentMismatch(std::string_view method, const MethodArgument& argument) {
    // Indexed by the variant's active alternative, so the order must match that of MethodArgument.
    static constexpr const char* kinds[] = {"no argument", "a string", "an int", "a bool", "a float"};
    Log::Warning("Method \"{0}\" was called with {1} it cannot take; not called", method, kinds[argument.index()]);
}

}  // namespace detail
}  // namespace Engine
