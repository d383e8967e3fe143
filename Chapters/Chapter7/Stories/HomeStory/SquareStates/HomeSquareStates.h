#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game::HomeSquareStates {

// The stored list of a board of squares: one integer per square, in the board's order, joined
// by "_" (for example "0_1_1_0").
inline constexpr char Separator = '_';

// The list for `count` squares read from a stored value: a part that is missing (a list too
// short) or is not 0 or 1 reads as 0; parts beyond `count` are dropped.
std::vector<int> Parse(std::string_view stored, size_t count);

// The stored form of a list.
std::string Join(const std::vector<int>& states);

// `count` squares all in `state`, in the stored form.
std::string Uniform(size_t count, int state);

}  // namespace Game::HomeSquareStates
