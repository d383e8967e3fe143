#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Template.h"
#include "Framework/Checkpoints/ConditionalState.h"
#include "Framework/Checkpoints/StoryProgressBinding.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Shows one of three templates for the state of a checkpoint, as a fresh copy under itself each
// time the shown template changes (two states may share a template, which is then kept).
class CheckpointPuzzle : public Engine::Component {
public:
    // Editor fields.
    std::string checkpointName;
    std::shared_ptr<Engine::Template> notUnlocked;
    std::shared_ptr<Engine::Template> solvable;
    std::shared_ptr<Engine::Template> solved;

    ConditionalState State() const { return state; }

    void ComputeProgress();
    // False when the state has not changed; otherwise whether the two states show different templates.
    bool ShouldReplace(ConditionalState previous, ConditionalState next) const;
    // Destroys the children, then puts a copy of the template (if any) in their place.
    void ReplaceChild(const std::shared_ptr<Engine::Template>& sceneObject);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::shared_ptr<Engine::Template> TemplateOf(ConditionalState value) const;

    StoryProgressBinding story;
    const Checkpoint* checkpoint = nullptr;
    ConditionalState state = ConditionalState::NOT_UNLOCKED;
    ConditionalState oldState = ConditionalState::NOT_UNLOCKED;
    bool firstRender = true;
    std::map<ConditionalState, std::shared_ptr<Engine::Template>> stateTemplates;
};

}  // namespace Game
