/// Where a feature's own panel stands on the HUD, clear of the HUD's standing parts, in stage lengths of this
/// screen.
#pragma once

namespace korivan::panelRoom {

/// The column of round buttons down the right edge of the screen (the auto-fight button and the skill
/// slots): a panel at the right edge stands left of it.
double rightColumnWidth();

/// The foot of the icons at the top right, the gift row and the mentoring hint under it: a panel at the
/// right edge stands below them.
double belowTopRightIcons();

/// The foot of the buff row under the portrait: a panel at the left edge stands below it.
double belowBuffRow();

} // namespace korivan::panelRoom
