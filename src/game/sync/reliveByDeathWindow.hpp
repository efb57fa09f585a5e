/// Asks for a relive as the death window does: the request, and the hint that leads to growing stronger.
#pragma once

namespace korivan {

/// A relive type of `CCMD20004`.
void reliveByDeathWindow(int type);

} // namespace korivan
