/// Guards what players write, with a built-in pattern of banned phrases and the block-word list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korivan::BlockWordHelper {

/// False when the text holds a built-in banned phrase, also with letters, digits or blanks in between.
bool isAllow(std::string_view text);
/// True when an entry of the list matches the text in lower or in upper case.
bool checkBlockWord(std::string_view text);
/// The text with every match of an entry, in any case, replaced by one "*".
std::string changeBlockWord(std::string_view text);

/// Replaces the list. Each entry is a regular expression; empty and invalid ones are skipped.
void setDicTC(const std::vector<std::string>& entries);
/// Replaces the list by the pieces between the commas of a block-word file, taken as they stand.
void loadDicTC(std::string_view file);

} // namespace korivan::BlockWordHelper
