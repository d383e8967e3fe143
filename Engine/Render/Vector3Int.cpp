/*
 * Reads a cell from a JSON array, writing the target only after all its numbers have passed.
 */
#include "Engine/Render/Vector3Int.h"

namespace Engine {

bool ValueTraits<Vector3Int>::Read(Vector3Int& value, const Json& json, FieldReadContext& context) {
    if (json.is_array() && (json.size() == 2 || json.size() == 3)) {
        int c[3] = {0, 0, 0};
        bool ok = true;
        for (size_t i = 0; i < json.size(); ++i) {
            ok = ok && json[i].is_number_integer();
            // Once one element fails, no later one is converted; 1.5 is rejected rather than
            // rounded. A missing third element leaves z at 0.
            if (ok) c[i] = json[i].get<int>();
        }
        if (ok) {
            value = {c[0], c[1], c[2]};
            return true;
        }
    }
    context.Error("expected a cell [x, y] or [x, y, z] of integers, got " + detail::DescribeJson(json));
    return false;
}

}  // namespace Engine
