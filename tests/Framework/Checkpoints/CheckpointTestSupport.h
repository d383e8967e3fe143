#pragma once

#include "tests/Framework/Navigation/RoomTestSupport.h"

#include "Engine/Core/Template.h"
#include "Framework/Checkpoints/BufferBehaviour.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <memory>
#include <string>
#include <vector>

// Records when it starts and when its deferred start arrives, under its label.
class ProbeBehaviour : public Game::BufferedMonoBehaviour {
public:
    std::string label;

    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

    void OnStart() override { Journal().push_back("start " + label); }
    void BufferedOnStart() override { Journal().push_back(label); }

    static void Register() {
        Engine::TypeRegistry::Instance()
            .Register<ProbeBehaviour, Game::BufferedMonoBehaviour>("ProbeBehaviour")
            .Field("label", &ProbeBehaviour::label);
    }
};

// The test room's hall made current without loading its engine scene: objects are built in code,
// beside a scene buffer, and the scene is stepped by hand.
class CheckpointObjectTest : public RoomSceneTest {
protected:
    CheckpointObjectTest() {
        ProbeBehaviour::Register();
        ProbeBehaviour::Journal().clear();
        Controller().SetCurrentScene(RoomScene("Hall"));
        Engine::GameObject& buffer = world.CreateObject("ConditionalBuffer");
        buffer.SetTag(Game::BufferBehaviour::Tag);
        buffer.GetTransform().SetPosition({1000, 1000, 0});
        buffer.AddComponent<Game::BufferBehaviour>();
    }

    // A template whose root carries a probe labelled with the root's name.
    static std::shared_ptr<Engine::Template> ProbeTemplate(const std::string& name) {
        auto created = Engine::Template::Create(name);
        created->Root().AddComponent<ProbeBehaviour>().label = name;
        return created;
    }

    static std::vector<std::string> ChildNames(const Engine::GameObject& object) {
        std::vector<std::string> names;
        const Engine::Transform& transform = object.GetTransform();
        for (size_t i = 0; i < transform.ChildCount(); ++i) {
            const Engine::GameObject& child = transform.GetChild(i).GetGameObject();
            if (!child.IsDestroying()) names.push_back(child.Name());
        }
        return names;
    }

    static std::vector<std::string>& Journal() { return ProbeBehaviour::Journal(); }
};
