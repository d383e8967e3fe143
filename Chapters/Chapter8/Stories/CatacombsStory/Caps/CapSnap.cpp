/*
 * Turns a cap's release angle into the nearest symbol and the remaining turn to it.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Caps/CapSnap.h"

#include <cmath>

namespace Game {

CapSnap SnapOfRelease(float rotationZ, int index, int symbolCount) {
    const float step = 360.0f / static_cast<float>(symbolCount);
    float turn = rotationZ + step * static_cast<float>(index);
    // With 8 symbols and index 2, a release at 300 gives 300 + 90 - 360 = 30, so it turns on 15
    // degrees to index 1.
    if (turn > 360.0f) turn -= 360.0f;
    const float whole = std::floor(turn / step);
    const float rest = turn - whole * step;
    CapSnap snap;
    int steps = static_cast<int>(whole);
    if (rest < step - rest) {
        snap.degrees = rest;
        snap.clockwise = true;
    } else {
        snap.degrees = step - rest;
        snap.clockwise = false;
        ++steps;
    }
    snap.index = ((index - steps) % symbolCount + symbolCount) % symbolCount;
    return snap;
}

}  // namespace Game
