/*
 * Splits a mail's text at its first link tag, written in any letter case, into markup and address.
 * The link in the markup carries only a fixed target, and the address is returned beside it. A
 * text without a complete link passes through whole, under the same escaping rule.
 */
#include "game/mail/mailContent.hpp"

#include "base/text.hpp"

#include <algorithm>
#include <cctype>

namespace korivan {
namespace {

constexpr std::string_view kOpening = "[url=";
constexpr std::string_view kClosing = "[/url]";

std::size_t findIgnoringCase(std::string_view text, std::string_view word, std::size_t from = 0) {
    const auto same = [](char a, char b) {
        // tolower is undefined for a negative char, which a byte of UTF-8 text can be, hence the
        // casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    // Guards the iterator arithmetic below; a start equal to the size passes and finds nothing.
    if (from > text.size()) {
        return std::string_view::npos;
    }
    const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), word.begin(),
                                   word.end(), same);
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

MailContent mailContent(std::string_view content, bool fromPlayer) {
    const auto shown = [fromPlayer](std::string_view part) {
        return fromPlayer ? text::escapeMarkup(part) : std::string(part);
    };
    const std::size_t opening = findIgnoringCase(content, kOpening);
    if (opening == std::string_view::npos) {
        return {.markup = shown(content)};
    }
    std::size_t addressStart = opening + kOpening.size();
    while (addressStart < content.size() && isBlank(content[addressStart])) {
        ++addressStart;
    }
    const std::size_t addressEnd = content.find(']', addressStart);
    // A missing ']' is handed on as npos, so the one test below covers both an unfinished opening
    // and a missing closing tag.
    const std::size_t closing = addressEnd == std::string_view::npos
                                    ? addressEnd
                                    : findIgnoringCase(content, kClosing, addressEnd + 1);
    if (closing == std::string_view::npos) {
        return {.markup = shown(content)};
    }
    // In "Hi [url=abc]go[/url]!" opening is 3, addressStart 8, addressEnd 11 and closing 14, so
    // the words are the 2 characters from 12 and the rest starts at 20.
    const std::string_view words = content.substr(addressEnd + 1, closing - addressEnd - 1);
    MailContent result;
    result.address = std::string(content.substr(addressStart, addressEnd - addressStart));
    // The parts are escaped one by one, because escaping the joined text would destroy the anchor
    // as well.
    result.markup = shown(content.substr(0, opening)) + "<a href=\"event:" + kMailLinkTarget + "\"><u>" +
                    shown(words) + "</u></a>" + shown(content.substr(closing + kClosing.size()));
    return result;
}

} // namespace korivan
