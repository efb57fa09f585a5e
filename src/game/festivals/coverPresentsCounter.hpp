/// The online presents' counter stands at the right of the strip, where some event and dungeon pieces stand
/// too.
#pragma once

namespace korivan {

/// Hides the counter while a piece stands over it, and shows it again when the piece goes.
void coverPresentsCounter(bool covering);

} // namespace korivan
