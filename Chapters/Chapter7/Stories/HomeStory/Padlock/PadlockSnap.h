#pragma once

namespace Game {

// Where a padlock ring released at an angle settles. Angles are in degrees, counter-clockwise
// positive, in [0, 360); a ring of n symbols shows symbol k at the angle -360/n * k.
struct PadlockSnap {
    float degrees = 0;      // how far the settling turn goes
    bool clockwise = true;  // its direction
    int newIndex = 0;       // the symbol shown afterwards, in 0..n-1
};

// The ring released at `angle`, having shown symbol `index` before the turn, settles on the
// nearest symbol position; exactly halfway (within rounding of the angle) it goes on
// counter-clockwise. `symbolCount` must be above 0.
PadlockSnap SnapPadlockRing(float angle, int index, int symbolCount);

}  // namespace Game
