/*
 * Draws one list row from back to front: the state's skin, an icon just above it, then the label
 * in the width that is left.
 */
#include "ui/controls/CellRenderer.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr double kIconGap = 4;

} // namespace

CellRenderer::CellRenderer(std::string_view kind) : Button(kind) {
    setToggle(true);
    setMouseChildren(true);
    setDoubleClickEnabled(true);
}

void CellRenderer::setListData(const ListData& listData) {
    listData_ = listData;
    setLabel(listData.label);
    setStyle("icon", listData.icon);
    redraw();
}

void CellRenderer::draw() {
    drawSkin();
    // The icon string is tried as a style name first; otherwise the style "icon", which holds the
    // same string, supplies it.
    const bool namesStyle = !listData_.icon.empty() && hasSkin(listData_.icon);
    showSkin(icon_, namesStyle ? listData_.icon : "icon", 1);
    double x = contentX();
    if (icon_) {
        icon_->move(x, std::round((box().height - icon_->height()) / 2));
        x += icon_->width() + kIconGap;
    }
    placeLabel({x, 0, box().width - x, box().height}, TextAlign::Left);
}

} // namespace korivan
