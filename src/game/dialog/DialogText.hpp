/// The grammar of what NPCs say. Texts go in and come out as markup.
///
/// A tag such as "[sex]少侠:女侠[/sex]" stands for a value of the role, or for the field that the value
/// picks. The keys are "name", "sex", "realm" and "career"; "find" marks a place and is not shown. Any other
/// tag leaves its content.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class PlayerBaseVo;

namespace DialogText {

/// Expands every tag. The role's name is never read as tags or markup.
std::string parseTaskStr(std::string_view text, const PlayerBaseVo& role);
/// The part of an answer that is shown.
std::string answerLabel(std::string_view text, const PlayerBaseVo& role);
/// The lines of a page as one text, in which "n&" is also the role's name and "s&" how it is addressed.
std::string speech(const std::vector<std::string>& lines, const PlayerBaseVo& role);

} // namespace DialogText
} // namespace korivan
