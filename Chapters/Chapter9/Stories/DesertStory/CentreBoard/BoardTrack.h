#pragma once

#include <utility>

namespace Game {

// The stops and moves of a board slider or bar. Its states run as a list from the first stop up
// to the last and back (2·(stops − 1) entries); stop s lies s·distance from the first.
struct BoardTrack {
    float wholeDistance = 0;
    int numberOfStops = 0;
    int count = 0;  // entries of the state list

    // wholeDistance ÷ (stops − 1); 0 with fewer than two stops (nothing is divided by zero).
    float DistanceBetweenStops() const;
    // The stop at which list entry `index` stands.
    int StopOf(int index) const;
    // The lower and the upper end of the move from list entry `index`, measured from the first stop.
    std::pair<float, float> MoveFrom(int index) const;
    // Entries before this one move up, the others down.
    int Half() const { return count / 2; }
    bool MovesUp(int index) const { return index < Half(); }
    // A move with this approach factor comes to rest: up with a factor in (0, 1], down in [0, 1).
    static bool Converges(float step, bool upward);
};

}  // namespace Game
