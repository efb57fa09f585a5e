/// Padding, breaking and stripping of marked-up texts, and opening web pages.
#pragma once

#include <string>
#include <string_view>

namespace korivan {
namespace GlobalUtil {

/// Opens the address in the system browser, which decides on the window itself. False where none opened it.
bool getURL(const std::string& address, std::string_view window = "_self");

/// The display width: a Chinese character counts 2, a Latin letter 1.
int getStringLength(std::string_view text);
/// Pads with no-break spaces, on the "right" or the "left", up to a display width.
std::string addBlank(std::string_view text, int width, std::string_view side = "right");
/// Puts a line break after every piece of that length, the last one included.
std::string addBR(std::string_view text, int pieceLength = 12);
std::string removeHtml(std::string_view text);

} // namespace GlobalUtil

namespace TextHtmlUtil {

/// Two no-break spaces for each of `count`.
std::string addSpaces(int count);

} // namespace TextHtmlUtil
} // namespace korivan
