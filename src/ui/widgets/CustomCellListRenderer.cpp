/*
 * Shows a list row either as one label or as text columns. setColumns creates the fields,
 * showColumns fills those that exist, and draw centres them vertically, so setColumns has to come
 * first.
 */
#include "ui/widgets/CustomCellListRenderer.hpp"

#include "ui/widgets/CustomTextfield.hpp"

#include <cmath>

namespace korivan {

CustomCellListRenderer::CustomCellListRenderer() {
    setTextFormat({.size = 16, .color = 0xFFFFFF});
    textField()->setFilters({kTextOutline});
}

void CustomCellListRenderer::setColumns(const std::vector<double>& widths, double fontSize) {
    for (const Ref<CustomTextfield>& old : std::exchange(columns_, {})) {
        removeChild(old);
    }
    double x = 0;
    // Widths of 60 and 160 put the columns at x = 0 and x = 60.
    for (const double width : widths) {
        columns_.push_back(
            addLabel(*this, "", {.x = x, .width = width, .size = fontSize, .align = TextAlign::Center}));
        x += width;
    }
    textField()->setVisible(widths.empty());
    redraw();
}

void CustomCellListRenderer::showColumns(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // A column without a text is cleared, so nothing of the previous item remains; surplus
        // texts are ignored.
        columns_[i]->setHtmlText(i < cells.size() ? cells[i] : std::string());
    }
}

void CustomCellListRenderer::draw() {
    CellRenderer::draw();
    for (const Ref<CustomTextfield>& cell : columns_) {
        // Rounded down to a whole pixel: a field 21 high in a row 30 high lands at 4.
        cell->setY(std::floor((box().height - cell->height()) / 2));
    }
}

} // namespace korivan
