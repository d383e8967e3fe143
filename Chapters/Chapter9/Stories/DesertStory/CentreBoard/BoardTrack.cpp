/*
 * Works out stop positions and move ranges for a track that is walked up and then back down.
 */
#include "Chapters/Chapter9/Stories/DesertStory/CentreBoard/BoardTrack.h"

namespace Game {

float BoardTrack::DistanceBetweenStops() const {
    return numberOfStops < 2 ? 0.0f : wholeDistance / static_cast<float>(numberOfStops - 1);
}

int BoardTrack::StopOf(int index) const { return index < numberOfStops ? index : 2 * (numberOfStops - 1) - index; }

std::pair<float, float> BoardTrack::MoveFrom(int index) const {
    const float d = DistanceBetweenStops();
    if (MovesUp(index)) return {static_cast<float>(index) * d, static_cast<float>(index + 1) * d};
    // With 4 stops, 6 entries and a distance of 30, entry 4 gives j = 1 and the range {10, 20}.
    const int j = index - Half();
    return {wholeDistance - static_cast<float>(j + 1) * d, wholeDistance - static_cast<float>(j) * d};
}

bool BoardTrack::Converges(float step, bool upward) { return upward ? step > 0 && step <= 1 : step >= 0 && step < 1; }

}  // namespace Game
