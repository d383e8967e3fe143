#pragma once

#include "Engine/Core/Component.h"

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
class Text;
struct SaveProblem;
}  // namespace Engine

namespace Game {

// A band at the top of the screen, over every scene, that tells the player their progress cannot
// be saved, and why, for as long as the save writer reports a problem (a full disk, a folder that
// cannot be written). It sits between the settings button and the room title, is drawn in front
// of the HUD and lets the pointer through.
class SaveProblemNoticeBehaviour : public Engine::Component {
public:
    static constexpr const char* ObjectName = "SaveProblemNotice";

    // The notice on an object of its own kept across scene loads; made once at start.
    static SaveProblemNoticeBehaviour& Create();
    // What the band says for a problem.
    static std::string Message(const Engine::SaveProblem& problem);

    bool Showing() const;
    const std::string& ShownText() const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::GameObject* band = nullptr;
    Engine::Text* text = nullptr;
    uint64_t shownVersion = 0;
};

}  // namespace Game
