/*
 * Draws a health value as the width of one bar symbol, whose width at construction counts as full;
 * setTotalBlood() goes before setCurBlood(), since the total is the divisor.
 */
#include "game/mounts/view/BeastFightingBloodView.hpp"

#include "ui/place.hpp"

#include <algorithm>

namespace korivan {

BeastFightingBloodView::BeastFightingBloodView(int side) : side_(side) {
    setName(side == 1 ? "opponentBlood" : "ownBlood");
    bar_ = placeSymbol(*this, "beastFightingBlood");
    fullWidth_ = bar_->width();
}

void BeastFightingBloodView::setTotalBlood(int total) {
    total_ = total;
    resetBlood();
}

void BeastFightingBloodView::setCurBlood(int blood) {
    if (blood == current_) {
        return;
    }
    current_ = std::clamp(blood, 0, std::max(total_, 0));
    draw(total_ > 0 ? static_cast<double>(blood) / total_ : 0);
}

void BeastFightingBloodView::resetBlood() {
    current_ = total_;
    draw(1);
}

double BeastFightingBloodView::shownPart() const {
    return fullWidth_ > 0 ? bar_->width() / fullWidth_ : 0;
}

void BeastFightingBloodView::draw(double part) {
    const double width = fullWidth_ * std::clamp(part, 0.0, 1.0);
    bar_->setVisible(width > 0);
    bar_->setWidth(std::max(width, 0.01));
    // With a full width of 200 and a part of 0.25, side 2 is 50 wide at x 150, so its right edge
    // stays put.
    bar_->setX(side_ == 2 ? fullWidth_ - width : 0);
}

} // namespace korivan
