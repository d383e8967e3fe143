#pragma once

namespace Game {

// Where a released cap goes. Symbol k sits at the rotation -k * step degrees about z, so the
// index grows clockwise. The turn made by the drag is read from the cap's rotation z (in
// [0, 360)) and its index before the drag; the cap snaps to the nearer symbol position (on, for
// a tie): back clockwise (clockwise = true) or on counter-clockwise, by `degrees`.
struct CapSnap {
    float degrees = 0;
    bool clockwise = true;
    int index = 0;
};

CapSnap SnapOfRelease(float rotationZ, int index, int symbolCount);

}  // namespace Game
