/*
 * Searches the table from the top, so the first of several rows with the same code wins.
 */
#include "core/CodeText.hpp"

#include <algorithm>

namespace korivan {

std::string textOfCode(std::span<const CodeText> table, int code, std::string_view otherwise) {
    const auto row = std::ranges::find(table, code, &CodeText::code);
    return std::string(row == table.end() ? otherwise : row->text);
}

} // namespace korivan
