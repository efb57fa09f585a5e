/// Tells the player something short by way of the bus.
#pragma once

#include <string>

namespace korivan {

/// Raises `SYSTEM_MESSAGE`, which the notice controller shows as a toast. An empty text raises nothing.
void raiseSystemMessage(std::string text);

} // namespace korivan
