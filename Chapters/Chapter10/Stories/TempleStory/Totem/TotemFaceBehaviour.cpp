/*
 * Registers the four face kinds by name and the face component with its kind as a field; the totem
 * compares that kind between segments and with the kind of its doors.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemFaceBehaviour.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void TotemFaceBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<TotemFaceType>({{"TYPE_1", TotemFaceType::TYPE_1},
                                          {"TYPE_2", TotemFaceType::TYPE_2},
                                          {"TYPE_3", TotemFaceType::TYPE_3},
                                          {"TYPE_4", TotemFaceType::TYPE_4}});
    registry.Register<TotemFaceBehaviour>("TotemFaceBehaviour").Field("type", &TotemFaceBehaviour::type);
}

}  // namespace Game
