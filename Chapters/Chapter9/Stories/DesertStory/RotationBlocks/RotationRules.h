#pragma once

#include <string>
#include <vector>

namespace Game::RotationRules {

// The taps that turn a block once round: 360 ÷ |angle| truncated, at least 1 (an angle of 0 or
// above 360 would otherwise give no whole step or divide by zero).
int StepsPerTurn(float rotationAngle);
// The block has made a whole number of turns from its authored orientation.
bool InPlace(int clicks, float rotationAngle);

// The stored click counts, one per block, joined with "_". A part missing or not a whole
// number reads as 0; parts beyond the blocks are dropped.
std::vector<int> ParseCounts(const std::string& text, std::size_t blocks);
std::string FormatCounts(const std::vector<int>& counts);

}  // namespace Game::RotationRules
