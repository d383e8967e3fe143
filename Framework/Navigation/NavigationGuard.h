#pragma once

#include <memory>

namespace Game {

class IScene;

// The refusal rules shared by the room's controls that move the player. Each control applies
// some of four checks, always in this order; the first that fails logs its warning and the move
// is abandoned with no other effect.
class NavigationGuard {
public:
    static constexpr const char* OutsideRoomSceneWarning =
        "Tried to navigate while outside of a RoomScene! Navigation aborted.";
    static constexpr const char* AnimationPlayingWarning =
        "Tried to navigate while animation was still playing! Navigation aborted.";
    static constexpr const char* FinalScenePlayingWarning =
        "Tried to navigate while a final animation is playing. Navigation aborted.";
    static constexpr const char* NullSceneWarning = "Tried to navigate to null scene! Navigation aborted.";

    struct Checks {
        bool roomScene;          // a room scene is displayed
        bool animationPlaying;   // no animation transaction is open
        bool finalScenePlaying;  // no final animation is playing
        bool target;             // the target scene exists
    };

    // What each control applies.
    static constexpr Checks Arrow{true, true, true, true};
    static constexpr Checks Hotspot{true, true, true, false};
    static constexpr Checks HintButton{true, true, true, false};
    static constexpr Checks SettingsButton{true, false, true, false};

    // True when every check asked for passes; otherwise the first failure's warning, and false.
    static bool Allows(const Checks& checks, const IScene* target = nullptr);

    // Makes the target current; a missing target is refused with NullSceneWarning (false), so a
    // move to a scene the room lacks leaves the game where it is. Applies no other check.
    static bool MoveTo(std::shared_ptr<IScene> target);
};

}  // namespace Game
