#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/CodePuzzle/CodeEventArgs.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// The handler of a code puzzle's completion event: (sender, the entered code).
using CodeHandler = std::function<void(void* sender, const CodeEventArgs& args)>;

// The subscriptions of a root's completion handlers, kept under the subscriber that made them
// so that the same subscriber can remove them again (a std::function has no identity).
class CodeSubscriptions {
public:
    void Add(Engine::Event<CodeEventArgs>& event, const void* subscriber, CodeHandler handler);
    // Removes the latest subscription of that subscriber; none is harmless.
    void Remove(const void* subscriber);
    void Clear() { entries.clear(); }
    size_t Count() const { return entries.size(); }

private:
    std::vector<std::pair<const void*, Engine::Subscription>> entries;
};

// The root of a code puzzle: its parts collect the player's code and it raises a completion
// event carrying that code; a PuzzleHandler judges the code against GetCorrectCode() and calls
// back for feedback and clearing. The feedback flags are set by the base feedback operations
// (for roots that call them) and cleared by the animation events FinishCorrectAnimation and
// FinishWrongAnimation.
class AbstractPuzzleBehaviour : public Engine::Component {
public:
    bool IsPlayingCorrectAnimation() const { return playingCorrectAnimation; }
    bool IsPlayingWrongAnimation() const { return playingWrongAnimation; }

    // Raised by the Finish operations (sender: the root).
    Engine::Event<Engine::EventArgs> CorrectAnimationFinished;
    Engine::Event<Engine::EventArgs> WrongAnimationFinished;

    virtual void PlayCorrectAnimation();
    virtual void PlayWrongAnimation();
    // Resets the entered code after a judgement.
    virtual void Clear() = 0;
    // Adds the handler to the completion event that carries the entered code, under the subscriber.
    virtual void Subscribe(const void* subscriber, CodeHandler handler) = 0;
    // Removes the subscriber's handler again.
    virtual void UnSubscribe(const void* subscriber) = 0;
    virtual std::string GetCorrectCode() const = 0;

    // Animation events at the end of the authored feedback animations.
    void FinishCorrectAnimation();
    void FinishWrongAnimation();

    // Registers the base's animation-event methods; derived roots register with it as their base.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    // The animator on the root's own object that plays its feedback: found before the first frame
    // (a missing one is logged), then given the feedback triggers.
    void FindFeedbackAnimator();
    void SetFeedbackTrigger(const char* name);

private:
    Engine::Handle<Engine::Animator> feedbackAnimator;
    bool playingCorrectAnimation = false;
    bool playingWrongAnimation = false;
};

}  // namespace Game
