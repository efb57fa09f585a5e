/// Raises the labels over the world that would lie on one another, so that each of them reads.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"

#include <map>
#include <vector>

namespace korivan {

class Player;

/// The first box keeps its place; each later one goes up over every box before it that it would meet. The
/// result holds how far each box goes up, in the order given.
std::vector<double> staggerLabels(const std::vector<Rect>& boxes);

/// Players who stand on one spot, as two bathers do when one hugs the other, show their names one over the
/// other. The own role's name keeps its place, then the name lower on the screen. A walking player's name is
/// not raised.
void staggerStandingNames(const std::map<int, Ref<Player>>& players, const Player* own);

} // namespace korivan
