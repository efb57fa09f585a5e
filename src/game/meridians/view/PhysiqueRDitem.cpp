/*
 * Draws one bead from a movie clip whose frame label gives its look, a number label on top and a
 * tooltip. The owner sets level, look, tips and selection separately, and none of them changes
 * another.
 */
#include "game/meridians/view/PhysiqueRDitem.hpp"

#include "display/MovieClip.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr GlowFilter kHighlight{.color = 0x00FF00, .blurX = 10, .blurY = 10};

} // namespace

PhysiqueRDitem::PhysiqueRDitem(int position)
    : sp_(placeSymbol<MovieClip>(*this, "_rdbtn")), tips_(make<TipHelps>()) {
    setName(fmt::format("b_{}", position));
    // The clip and the label take no mouse events, so the bead itself is the target.
    setMouseChildren(false);
    setButtonMode(true);
    levelLabel_ =
        addLabel(*this, "", {.x = -12, .y = -9, .width = 24, .size = 12, .align = TextAlign::Center});
}

PhysiqueRDitem::~PhysiqueRDitem() = default;

void PhysiqueRDitem::setLevel(int level) {
    level_ = level;
    // Zero or less leaves the label blank, while level() still returns the number.
    levelLabel_->setText(level > 0 ? std::to_string(level) : "");
}

std::string PhysiqueRDitem::playIndex() const {
    return sp_->currentLabel().value_or("");
}

void PhysiqueRDitem::setPlayIndex(std::string_view label) {
    sp_->gotoAndStop(label);
}

void PhysiqueRDitem::setTips(const std::string& html) {
    tips_->setToolTips(this, html);
}

void PhysiqueRDitem::setSelected(bool selected) {
    selected_ = selected;
    sp_->setFilters(selected ? Filters{kHighlight} : Filters{});
}

void PhysiqueRDitem::dispose() {
    // The tooltip helper is held beside the display children, so it is disposed of explicitly.
    tips_->dispose();
    removeAllEventListeners();
}

} // namespace korivan
