/// The change card's transformation of a player into one of the sample world's monsters, which the other
/// features end where the player may not stay transformed.
#pragma once

#include <string>

namespace korivan::standin {

class Role;

/// How long a change card keeps its target transformed.
inline constexpr int kTransformationMs = 5 * 60 * 1000;

/// The change card's outcome, a code of reply 15054: the named role, or a random one for an empty name, is
/// turned into a monster and those who see it are told. The card is not taken here.
int transformByCard(Role& user, const std::string& targetName);

/// Ends the role's transformation, if any, and tells those who see it.
void endTransformation(Role& role);

} // namespace korivan::standin
