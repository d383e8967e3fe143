#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Template.h"
#include "Framework/Checkpoints/StoryProgressBinding.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Shows a copy of a template while any of several checkpoints is solvable, and nothing otherwise.
class MultipleSolvableCheckpoint : public Engine::Component {
public:
    // Editor fields.
    std::vector<std::string> checkpointNames;
    std::shared_ptr<Engine::Template> solvable;

    bool ShouldRender() const { return shouldRender; }

    void ComputeProgress();
    // Destroys the children, then puts a copy of the template (if any) at this object's position.
    void ReplaceChild(const std::shared_ptr<Engine::Template>& sceneObject);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    StoryProgressBinding story;
    // The known checkpoints of checkpointNames, in their order.
    std::vector<const Checkpoint*> checkpoints;
    bool shouldRender = false;
    bool oldShouldRender = false;
};

}  // namespace Game
