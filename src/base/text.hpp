/// Operations on UTF-8 texts. Lengths and positions count UTF-16 units, as the game's limits do.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace korivan::text {

inline constexpr int kToEnd = std::numeric_limits<int>::max();

/// Each byte that is not valid UTF-8 becomes U+FFFD, as does half a surrogate pair on the way back.
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);
/// The same text as valid UTF-8.
std::string sanitize(std::string_view text);

int length(std::string_view text);
/// `count` units from `start`; a negative start counts from the end. Positions are clamped to the text.
std::string substr(std::string_view text, int start, int count = kToEnd);
/// The units from `start` up to `end`; negative positions count from the end.
std::string slice(std::string_view text, int start, int end = kToEnd);
/// The text itself, or where it is longer its first `most` units followed by "…"; a character of two units
/// is not split.
std::string shortened(std::string_view text, int most);
/// The position of `part`, or -1.
int indexOf(std::string_view text, std::string_view part, int from = 0);
int lastIndexOf(std::string_view text, std::string_view part);
bool contains(std::string_view text, std::string_view part);

/// Empty pieces are kept, so an empty text gives one. An empty separator splits into characters.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Without the ASCII white space at its ends.
std::string trim(std::string_view text);
/// Only ASCII letters change.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// A text that shows as it stands when put into markup, between tags or in a quoted attribute.
std::string escapeMarkup(std::string_view text);

} // namespace korivan::text
