/*
 * Measures, pads, splits and strips marked-up text, with one helper behind all the padding, and
 * passes web addresses to the platform's browser.
 */
#include "core/GlobalUtil.hpp"

#include "base/text.hpp"
#include "formats/Pattern.hpp"
#include "platform/Desktop.hpp"

namespace korivan {
namespace {

// A count of zero or below gives the empty text, so `addBlank` leaves a text alone that already
// fills its width.
std::string noBreakSpaces(int count) {
    std::string spaces;
    for (int i = 0; i < count; ++i) {
        spaces += "&nbsp;";
    }
    return spaces;
}

} // namespace

namespace GlobalUtil {

bool getURL(const std::string& address, std::string_view /*window*/) {
    return Instances::require<Browser>().open(address);
}

int getStringLength(std::string_view text) {
    constexpr char16_t kLastNarrowUnit = 255;
    int width = 0;
    for (const char16_t unit : text::toUtf16(text)) {
        // Each UTF-16 unit counts by itself, so a character made of a surrogate pair is 4 wide.
        width += unit > kLastNarrowUnit ? 2 : 1;
    }
    return width;
}

std::string addBlank(std::string_view text, int width, std::string_view side) {
    const std::string padding = noBreakSpaces(width - getStringLength(text));
    return side == "left" ? padding + std::string(text) : std::string(text) + padding;
}

std::string addBR(std::string_view text, int pieceLength) {
    const int length = text::length(text);
    // Without a positive piece length the whole text is one piece. An empty text then makes the
    // step 0, but the loop does not run.
    const int step = pieceLength > 0 ? pieceLength : length;
    std::string result;
    for (int start = 0; start < length; start += step) {
        result += text::substr(text, start, step) + "<br/>";
    }
    return result;
}

std::string removeHtml(std::string_view text) {
    // A lone "<" stays, since a tag needs its ">" and something in between.
    static const Pattern tag("</?[^<>]+>");
    return tag.replaceAll(text, "");
}

} // namespace GlobalUtil

std::string TextHtmlUtil::addSpaces(int count) {
    return noBreakSpaces(count) + noBreakSpaces(count);
}

} // namespace korivan
