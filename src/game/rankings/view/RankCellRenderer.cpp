/*
 * Lays out a ranking row: the list kind's headings decide how many columns there are, the widths
 * share out the row among them, and each cell is shown as plain text.
 */
#include "game/rankings/view/RankCellRenderer.hpp"

#include "base/text.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr double kPlaceWidth = 50;
constexpr double kNameShare = 1.6;
constexpr double kFontSize = 14;

// The headings are separated by bars, so their number is the bars plus one; an unknown flag counts
// as 1.
int columnCount(int flag) {
    for (const RankArg::Category& category : RankArg::categories) {
        if (category.flag == flag) {
            int count = 1;
            for (const char c : category.headings) {
                count += c == '|' ? 1 : 0;
            }
            return count;
        }
    }
    return 1;
}

} // namespace

std::vector<double> RankCellRenderer::columnWidths(int flag) {
    const int count = columnCount(flag);
    if (count == 2) {
        return {kPlaceWidth + 30, kWidth - kPlaceWidth - 30};
    }
    // The place is narrow, the second column (a name) wider than the rest.
    const double unit = (kWidth - kPlaceWidth) / (count - 2 + kNameShare);
    // With five columns unit is 505 / 4.6, about 109.8, which gives 50, 175.7 and three times
    // 109.8, together 555.
    std::vector<double> widths{kPlaceWidth, unit * kNameShare};
    widths.resize(static_cast<std::size_t>(count), unit);
    return widths;
}

RankCellRenderer::RankCellRenderer(int flag) {
    setName("rankRow");
    placeSymbol(*this, "GuildCommonListBg", 0, kHeight - 2, kWidth, 0);
    setColumns(columnWidths(flag), kFontSize);
}

void RankCellRenderer::show(const RankRow& row) {
    std::vector<std::string> cells;
    cells.reserve(row.cells.size());
    for (const std::string& cell : row.cells) {
        // Escaped so that a cell's text is not read as markup.
        cells.push_back(text::escapeMarkup(cell));
    }
    showColumns(cells);
}

} // namespace korivan
