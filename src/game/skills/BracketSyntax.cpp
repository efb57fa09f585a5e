/*
 * Strips the outer brackets from a table text, then reads "{key,value}" groups into a map, or
 * splits the text at commas if it finds no group. List items stay texts, so "0.8" keeps its
 * decimal point.
 */
#include "game/skills/BracketSyntax.hpp"

#include "base/number.hpp"
#include "base/text.hpp"

namespace korivan {
namespace {

/// Drops the first "[" and the last "]" of each line.
std::string withoutBrackets(std::string_view source) {
    std::vector<std::string> lines = text::split(source, "\n");
    for (std::string& line : lines) {
        const std::size_t open = line.find('[');
        const std::size_t close = line.rfind(']');
        // With no "[" the position is the largest value, so the comparison fails and the line
        // stays as it is. The later bracket is erased first to keep the earlier position valid.
        if (close != std::string::npos && open < close) {
            line.erase(close, 1).erase(open, 1);
        }
    }
    return text::join(lines, "\n");
}

} // namespace

BracketValue BracketValue::parse(std::string_view source) {
    const std::string inner = withoutBrackets(source);
    BracketValue value;
    for (std::size_t open = inner.find('{'); open != std::string::npos;) {
        const std::size_t close = inner.find('}', open);
        if (close == std::string::npos) {
            break;
        }
        const std::vector<std::string> pieces = text::split(inner.substr(open + 1, close - open - 1), ",");
        // A repeated key keeps its last value, and "{lv}" without a number reads as 0.
        value.pairs[pieces.front()] = pieces.size() > 1 ? number::parseInt(pieces[1]) : 0;
        open = inner.find('{', close);
    }
    if (value.pairs.empty()) {
        value.items = text::split(inner, ",");
    }
    return value;
}

int BracketValue::operator[](std::string_view key) const {
    // Looks up without inserting, so LevelVo::needs reads a missing "coin" as no cost.
    const auto found = pairs.find(key);
    return found == pairs.end() ? 0 : found->second;
}

} // namespace korivan
