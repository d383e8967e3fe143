/*
 * Converts JSON into the C++ values of component fields. A record is read key by key: each key is
 * matched to a registered field, whose read operation leads to one of the typed readers below or
 * to a template in the header. A typed reader that meets a mismatch reports it to the context,
 * returns false and leaves its target as it was. The failure travels up as the return value while
 * the remaining keys are still read, so one pass can report several mistakes.
 */
#include "Engine/Core/FieldValues.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"

#include <cmath>

namespace Engine {
namespace {

// Writes one float per array item, so `out` needs room for maxCount. Slots past the array's end
// keep the caller's defaults. A bad item can leave earlier slots overwritten, so callers read into
// a temporary and assign only on success.
bool ReadNumbers(const Json& json, size_t minCount, size_t maxCount, float* out, FieldReadContext& context, const char* what) {
    if (!json.is_array() || json.size() < minCount || json.size() > maxCount) {
        context.Error(std::string("expected ") + what + ", got " + detail::DescribeJson(json));
        return false;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_number()) {
            context.Error(std::string("expected ") + what + ", got " + detail::DescribeJson(json));
            return false;
        }
        out[i] = json[i].get<float>();
    }
    return true;
}

}  // namespace

namespace detail {

std::string DescribeJson(const Json& json) {
    std::string text = json.dump();
    constexpr size_t limit = 60;
    // A dump of 61 bytes becomes its first 60 and three dots; one of 60 stays whole.
    if (text.size() > limit) text = text.substr(0, limit) + "...";
    return text;
}

std::string IndexLabel(size_t index) {
    std::string label = "[";
    label += std::to_string(index);
    label += ']';
    return label;
}

// Driven by the keys in the JSON, not by the field list: a field that is not mentioned keeps the
// value the record already had.
bool ReadRecordFields(void* record, const std::vector<FieldInfo>& fields, const Json& json, FieldReadContext& context) {
    bool ok = true;
    for (const auto& [key, value] : json.items()) {
        const FieldInfo* field = nullptr;
        for (const auto& candidate : fields) {
            if (candidate.Name() == key) {
                field = &candidate;
                break;
            }
        }
        // Pushed before the field is checked, so that the report of an unknown key carries its
        // name as well.
        context.PushField("." + key);
        if (!field) {
            context.Error("unknown field");
            ok = false;
        } else {
            // The read stands to the left of `&& ok` so that it still runs after an earlier
            // failure; the other way round, the remaining fields would be skipped.
            ok = field->Ops().read(field->Address(record), value, context) && ok;
        }
        context.PopField();
    }
    return ok;
}

// Reaches nested records too: copying such a field calls its own Remap, which comes back here with
// that record's field list.
void RemapRecordFields(void* record, const std::vector<FieldInfo>& fields, const RemapTable& remap) {
    for (const auto& field : fields) {
        void* value = field.Address(record);
        // Copying a value onto itself applies only the remapping.
        field.Ops().copy(value, value, remap);
    }
}

Component* FindComponentByTypeName(GameObject& object, std::string_view typeName) {
    for (Component* component : object.Components()) {
        const TypeInfo* type = component->GetTypeInfo();
        // A component whose type was never registered has no type info and is passed over.
        if (type && type->IsA(typeName)) return component;
    }
    return nullptr;
}

}  // namespace detail

bool ValueTraits<bool>::Read(bool& value, const Json& json, FieldReadContext& context) {
    if (json.is_boolean()) {
        value = json.get<bool>();
        return true;
    }
    context.Error("expected a bool, got " + detail::DescribeJson(json));
    return false;
}

bool ValueTraits<int>::Read(int& value, const Json& json, FieldReadContext& context) {
    if (json.is_number_integer()) {
        value = json.get<int>();
        return true;
    }
    // A whole number may be written as 3.0: its floor equals it, so it reads as 3, while 3.5 goes
    // on to the error.
    if (json.is_number_float() && std::floor(json.get<double>()) == json.get<double>()) {
        value = static_cast<int>(json.get<double>());
        return true;
    }
    context.Error("expected an int, got " + detail::DescribeJson(json));
    return false;
}

bool ValueTraits<float>::Read(float& value, const Json& json, FieldReadContext& context) {
    if (json.is_number()) {
        value = json.get<float>();
        return true;
    }
    context.Error("expected a float, got " + detail::DescribeJson(json));
    return false;
}

bool ValueTraits<double>::Read(double& value, const Json& json, FieldReadContext& context) {
    if (json.is_number()) {
        value = json.get<double>();
        return true;
    }
    context.Error("expected a float, got " + detail::DescribeJson(json));
    return false;
}

bool ValueTraits<std::string>::Read(std::string& value, const Json& json, FieldReadContext& context) {
    if (json.is_string()) {
        value = json.get<std::string>();
        return true;
    }
    // Null counts as the empty string, not as a mismatch.
    if (json.is_null()) {
        value.clear();
        return true;
    }
    context.Error("expected a string, got " + detail::DescribeJson(json));
    return false;
}

bool ValueTraits<Vector2>::Read(Vector2& value, const Json& json, FieldReadContext& context) {
    // Three slots because a third number is allowed and then dropped: [4, 7, 9] reads as (4, 7).
    float numbers[3] = {0, 0, 0};
    if (!ReadNumbers(json, 2, 3, numbers, context, "[x, y]")) return false;
    value = {numbers[0], numbers[1]};
    return true;
}

bool ValueTraits<Vector3>::Read(Vector3& value, const Json& json, FieldReadContext& context) {
    // With two numbers z keeps its 0, so [4, 7] reads as (4, 7, 0).
    float numbers[3] = {0, 0, 0};
    if (!ReadNumbers(json, 2, 3, numbers, context, "[x, y, z]")) return false;
    value = {numbers[0], numbers[1], numbers[2]};
    return true;
}

bool ValueTraits<Vector4>::Read(Vector4& value, const Json& json, FieldReadContext& context) {
    float numbers[4] = {0, 0, 0, 0};
    if (!ReadNumbers(json, 4, 4, numbers, context, "[x, y, z, w]")) return false;
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

bool ValueTraits<Quaternion>::Read(Quaternion& value, const Json& json, FieldReadContext& context) {
    float numbers[4] = {0, 0, 0, 0};
    if (!ReadNumbers(json, 3, 4, numbers, context, "Euler degrees [x, y, z] or a quaternion [x, y, z, w]")) return false;
    // The array's length picks the form. Four numbers are normalised, so [0, 0, 0, 2] becomes (0,
    // 0, 0, 1).
    value = json.size() == 3 ? Quaternion::Euler(numbers[0], numbers[1], numbers[2])
                             : Quaternion(numbers[0], numbers[1], numbers[2], numbers[3]).Normalized();
    return true;
}

bool ValueTraits<Color>::Read(Color& value, const Json& json, FieldReadContext& context) {
    if (json.is_string()) {
        if (auto parsed = Color::FromHex(json.get<std::string>())) {
            value = *parsed;
            return true;
        }
        context.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + detail::DescribeJson(json));
        return false;
    }
    // Alpha starts at 1, so [0.2, 0.4, 0.6] is opaque. Numbers are taken as they are, without the
    // division by 255 that hex digits get.
    float numbers[4] = {0, 0, 0, 1};
    if (!ReadNumbers(json, 3, 4, numbers, context, "a colour [r, g, b, a]")) return false;
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

bool ValueTraits<Rect>::Read(Rect& value, const Json& json, FieldReadContext& context) {
    float numbers[4] = {0, 0, 0, 0};
    if (!ReadNumbers(json, 4, 4, numbers, context, "[x, y, width, height]")) return false;
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

bool ValueTraits<MethodArgument>::Read(MethodArgument& value, const Json& json, FieldReadContext& context) {
    if (json.is_null()) {
        value = std::monostate{};
    } else if (json.is_string()) {
        value = json.get<std::string>();
    } else if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_number_integer()) {
        // Integers must be tested before the general number case, which would take them too: 3 is
        // kept as an int, 3.0 as a float.
        value = json.get<int>();
    } else if (json.is_number()) {
        value = json.get<float>();
    } else {
        context.Error("expected null, a string, a number or a bool, got " + detail::DescribeJson(json));
        return false;
    }
    return true;
}

}  // namespace Engine
