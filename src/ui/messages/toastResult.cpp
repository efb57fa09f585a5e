/*
 * Both functions pass one check for empty text and use the toast's default colour and duration.
 */
#include "ui/messages/toastResult.hpp"

#include "ui/messages/Message.hpp"

namespace korivan {

void toast(std::string_view text) {
    if (!text.empty()) {
        Message::show(text);
    }
}

void toastResult(std::span<const CodeText> table, int code) {
    toast(textOfCode(table, code));
}

} // namespace korivan
