/// The HTML subset of text fields: `font`, `b`, `i`, `u`, `p`, `br`, `a`, `textformat` and entities.
#pragma once

#include "display/text/StyledText.hpp"

#include <string>
#include <string_view>

namespace korivan::markup {

/// Reads any text: unknown tags are dropped, open ones end with the text, stray closing tags and
/// unreadable values are ignored. Line feeds break lines unless `condenseWhite` folds each stretch
/// of white space into one blank.
StyledText parse(std::string_view html, const TextStyle& base, bool condenseWhite = false);

/// Markup that reads back as `styled` on top of the same `base`.
std::string write(const StyledText& styled, const TextStyle& base);

/// What a reader would see of `html`.
std::string plainText(std::string_view html);

} // namespace korivan::markup
