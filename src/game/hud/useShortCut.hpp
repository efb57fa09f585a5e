/// What happens when the player uses a slot of the shortcut bar.
#pragma once

namespace korivan {

class ShortInfoVo;

void useShortCut(const ShortInfoVo& entry);

} // namespace korivan
