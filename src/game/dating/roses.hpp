/// The flower rain and the rose dialogs, for the features that start them.
#pragma once

namespace korivan {

struct SCMD15056;

/// Rains flowers over the world for `ms` milliseconds; a start while it rains starts the period again.
void startFlowerRain(int ms);
/// Asks whom the rose item with this instance id is for.
void showRoseGiving(int goodId);
/// Shows the sender's message of roses that arrived.
void showRosesReceived(const SCMD15056& roses);

} // namespace korivan
