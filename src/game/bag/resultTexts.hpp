/// What the player reads for the result codes of the bag's replies. A code that shows nothing has the empty
/// text.
#pragma once

#include <string>

namespace korivan::BagResultText {

std::string discard(int code);
std::string split(int code);
std::string expansion(int code);
std::string wear(int code);
std::string ride(int code);
std::string purchase(int code);
std::string rating(int code);
std::string use(int code);
std::string returnStone(int code);
std::string roleRename(int code);
std::string guildRename(int code);
std::string look(int code);
std::string festivalItem(int code);

} // namespace korivan::BagResultText
