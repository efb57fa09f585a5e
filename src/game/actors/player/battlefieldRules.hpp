/// How players look inside the faction battlefield.
#pragma once

namespace korivan {

bool isInBattlefield();
/// From level 50 on, the own role sees no glows there.
bool hidesGlowsInBattlefield();

} // namespace korivan
