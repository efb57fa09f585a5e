/// What a feature does when the cross-server contest keeps it shut.
#pragma once

namespace korivan {

/// While the contest shields this server's features, tells the player so and answers true.
bool refusedByCrossServerShield();

} // namespace korivan
