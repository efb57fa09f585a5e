/*
 * Hands the text by move to the shared dispatcher, once an empty one is ruled out.
 */
#include "ui/messages/systemMessage.hpp"

#include "core/GameDispatcher.hpp"
#include "ui/events.hpp"

namespace korivan {

void raiseSystemMessage(std::string text) {
    if (!text.empty()) {
        GameDispatcher::getInstance().dispatchEvent(EventName::SYSTEM_MESSAGE, {std::move(text)});
    }
}

} // namespace korivan
