/*
 * Builds one of three headings, chosen once by the number given to the constructor: a fixed
 * picture, a line of text, or a strip whose column heads are rebuilt for each category. Only the
 * children of the chosen kind are created. The setters test for those children, so calling one on
 * a heading of another kind changes nothing.
 */
#include "game/rankings/view/ShowTitle.hpp"

#include "game/rankings/RankArg.hpp"
#include "game/rankings/view/RankCellRenderer.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kTreeWidth = 150;
constexpr double kStripHeight = 26;

} // namespace

ShowTitle::ShowTitle(int kind) : kind_(kind) {
    switch (kind_) {
    case kRegular: placeSymbol(*this, "rank_type_title", 0, 0, kTreeWidth, kStripHeight); break;
    case kName:
        name_ = addLabel(*this, "",
                         {.width = RankCellRenderer::kWidth,
                          .size = 18,
                          .color = 0xFFFF00,
                          .align = TextAlign::Center,
                          .bold = true,
                          .name = "rankName"});
        break;
    // The constructor takes a plain int, so any number besides the first two kinds ends up as the
    // column strip.
    default:
        placeSymbol(*this, "rank_tab_bg_1", 0, 0, RankCellRenderer::kWidth, kStripHeight);
        columns_ = add<Sprite>();
        columns_->setName("rankHeadings");
        break;
    }
}

void ShowTitle::setTitle(std::string_view category) {
    if (name_) {
        name_->setText(category);
    }
}

void ShowTitle::setListTitle(std::string_view category) {
    const auto found = RankArg::categoryNamed(category);
    if (!columns_ || !found) {
        return;
    }
    // The old heads go only after the lookup has succeeded, so an unknown category leaves the
    // previous ones standing.
    columns_->removeChildren();
    const std::vector<double> widths = RankCellRenderer::columnWidths(found->flag);
    std::string_view rest = found->headings;
    double x = 0;
    // The widths, not the headings, set the number of labels. With three widths, "A|B" gives A, B
    // and an empty label; a fourth heading would be dropped.
    for (const double width : widths) {
        const std::size_t bar = rest.find('|');
        addLabel(*columns_, rest.substr(0, bar),
                 {.x = x, .y = 4, .width = width, .size = 14, .color = 0xFFCC66, .align = TextAlign::Center});
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        x += width;
    }
}

} // namespace korivan
