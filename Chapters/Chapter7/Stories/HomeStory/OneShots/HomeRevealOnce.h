#pragma once

#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class Component;
}

namespace Game {

// The run-once memory of a reveal animation: the first set-up plays it (the key is stored as it
// starts, so leaving mid-way still counts), every later one shows its resting state.
class HomeRevealOnce {
public:
    static constexpr const char* DoneMarker = "DONE";

    HomeRevealOnce(std::string key, std::string playTrigger, std::string restTrigger)
        : key(std::move(key)), playTrigger(std::move(playTrigger)), restTrigger(std::move(restTrigger)) {}

    // Sets the rest trigger when the key is stored; otherwise the play trigger, stores the key and
    // holds a transaction until Finish.
    void SetUp(const Engine::Component& owner);
    // The closing animation event.
    void Finish();
    void FinishIfOpen() { transaction.FinishIfOpen(); }

    bool IsPlaying() const { return transaction.IsOpen(); }

private:
    std::string key;
    std::string playTrigger;
    std::string restTrigger;
    HeldAnimationTransaction transaction;
};

}  // namespace Game
