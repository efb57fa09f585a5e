#include "ui/messages/toastResult.hpp"

#include "ui/messages/Message.hpp"

namespace korivan {

void toastResult(std::span<const CodeText> table, int code) {
    if (const std::string text = textOfCode(table, code); !text.empty()) {
        Message::show(text);
    }
}

} // namespace korivan
