// An input is the scene table: every name it maps is looked up, the first one is loaded as the
// current scene (its file is read as the table says, a shipped one or none) and played a frame,
// and an object is put on each sorting layer and layer the table names.

#include "FuzzSupport.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/SceneTable.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Json.h"
#include "Engine/Render/SpriteRenderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = Fuzz::Text(data, size);
    Fuzz::Session session;
    auto& world = session.World();
    world.SetResource(Engine::SceneTable::TableResource, text);
    auto& table = Engine::World::Current().Scenes();
    table.Reload();
    const auto names = table.Names();
    for (const auto& name : names) {
        (void)table.Contains(name);
        (void)table.PathOf(name);
    }
    if (!names.empty()) {
        world.LoadScene(names.front());
        world.Step();
    }
    if (const auto json = Engine::JsonText::Parse(text); json && json->is_object()) {
        for (const char* list : {"sortingLayers", "layers"}) {
            const auto found = json->find(list);
            if (found == json->end() || !found->is_array()) continue;
            for (const auto& entry : *found) {
                if (!entry.is_string()) continue;
                auto& object = world.CreateObject("Layered");
                if (const int layer = Engine::Layers::NameToLayer(entry.get<std::string>()); layer >= 0) object.SetLayer(layer);
                object.AddComponent<Engine::SpriteRenderer>().SetSortingLayerName(entry.get<std::string>());
            }
        }
    }
    world.Step();
    return 0;
}
