#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// A picture of the closet's glass grid elsewhere: once the grid's list exists, each picture
// square shows "Drawn" or "Erased" as stored.
class HomeGlassSquaresOverview : public Engine::Component {
public:
    // Editor fields.
    std::string gridKey;
    std::vector<Engine::Handle<Engine::GameObject>> squares;  // in the grid's order

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A single picture square reading its own key ("closet_cell_" + its object's name).
class HomeGlassSquareOverview : public Engine::Component {
public:
    static constexpr const char* KeyPrefix = "closet_cell_";

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
