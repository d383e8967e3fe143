#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/CodePuzzle/CodeEventArgs.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class AbstractPuzzleBehaviour;

// Judges a code puzzle's root: every entered code is compared with the root's correct code (read
// once before the first frame, exact and case-sensitive); a match raises PuzzleSuccessful. Either
// way the root plays its feedback at once and is cleared waitingTime seconds later. Each
// completion starts its own feedback sequence; none is queued or cancelled.
class PuzzleHandler : public Engine::Component {
public:
    static constexpr float waitingTime = 1.5f;
    static constexpr const char* NoRootError = "PuzzleHandler on {0} has no puzzle root to judge.";

    // Set per scene object.
    Engine::Handle<AbstractPuzzleBehaviour> rootObject;

    // Raised on every matching code (sender: the handler).
    Engine::Event<Engine::EventArgs> PuzzleSuccessful;

    // The root's feedback flags (false without a root).
    bool IsPlayingCorrectAnimation() const;
    bool IsPlayingWrongAnimation() const;
    const std::string& ValidCode() const { return validCode; }

    void OnCompleted(void* sender, const CodeEventArgs& e);

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Feedback(bool correct);

    std::string validCode;
    // The root subscribed to, so that the subscription is removed from that same root.
    Engine::Handle<AbstractPuzzleBehaviour> subscribedRoot;
};

}  // namespace Game
