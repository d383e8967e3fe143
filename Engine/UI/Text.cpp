/*
 * Registers the text's own four scene fields on top of Graphic's, tying each name directly to its
 * member.
 */
#include "Engine/UI/Text.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void Text::RegisterType(TypeRegistry& registry) {
    registry.Register<Text, Graphic>("Text")
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment);
}

}  // namespace Engine
