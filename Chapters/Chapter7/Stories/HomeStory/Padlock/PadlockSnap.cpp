#include "Chapters/Chapter7/Stories/HomeStory/Padlock/PadlockSnap.h"

namespace Game {

namespace {
// Pointer and rotation round-trips leave angles a little off; a tie is a tie within this.
constexpr float TieTolerance = 1e-3f;
}  // namespace

PadlockSnap SnapPadlockRing(float angle, int index, int symbolCount) {
    const float step = 360.0f / static_cast<float>(symbolCount);
    // How far the ring was turned counter-clockwise from its last symbol, 0 to 360.
    float turned = angle + step * static_cast<float>(index);
    if (turned > 360) turned -= 360;

    // The part of the turn past the last whole step, and the steps it spans; a turn of exactly
    // whole steps (within rounding) is past none, so that it stays where it was turned.
    float past = turned;
    int wholeSteps = 0;
    while (past > step - TieTolerance) {
        past -= step;
        ++wholeSteps;
    }
    // The steps still to go counter-clockwise to a full turn.
    float ahead = turned;
    int stepsOn = 0;
    while (ahead < 360 - step) {
        ahead += step;
        ++stepsOn;
    }

    PadlockSnap snap;
    if (past < 360 - ahead - TieTolerance) {
        snap.degrees = past;
        snap.clockwise = true;
        snap.newIndex = index + (wholeSteps > 0 ? symbolCount - wholeSteps : 0);
    } else {
        snap.degrees = 360 - ahead;
        snap.clockwise = false;
        snap.newIndex = index + stepsOn;
    }
    snap.newIndex %= symbolCount;
    return snap;
}

}  // namespace Game
