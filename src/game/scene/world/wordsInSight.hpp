/// Keeps what players say in sight under the screen's top edge.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"

#include <map>

namespace korivan {

class Player;

/// How far a player's words are let down in its chat layer, in the layer's units: 0 where they stand over
/// its head, or where it says nothing.
double wordsLetDown(const Player& player);
/// Where a player's words stand on the stage over its head, as though they had not been let down.
Rect wordsOverTheHead(const Player& player);
/// Where the camera can take a speaker no further down, as at the map's top edge, a long line's bubble of
/// seven rows stands up over the screen's top edge: each player's words come down as far as brings their
/// top in under it, over the speaker's head if need be, and go back up as soon as there is room for them.
void keepWordsUnderTheTop(const std::map<int, Ref<Player>>& players);

} // namespace korivan
