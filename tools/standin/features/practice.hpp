/// The evening's double experience, for the kills that it raises.
#pragma once

namespace korivan::standin {

class GameServer;

/// Whether the evening's double experience runs now.
bool isDoubleExperienceHour(GameServer& server);

} // namespace korivan::standin
