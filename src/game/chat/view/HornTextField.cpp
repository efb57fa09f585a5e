/*
 * Puts a marked-up line into a text field over a shade, sizes both to the text, and hides and
 * empties them when the timer runs out.
 */
#include "game/chat/view/HornTextField.hpp"

#include "game/chat/chatMarkup.hpp"
#include "game/chat/view/FaceTextField.hpp"
#include "ui/place.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kDisplayTime = 8000;
constexpr double kLineHeight = 23;
/// Three lines hold the longest text that can be typed; the history has the rest of any other.
constexpr double kMostHeight = 68;
constexpr double kMargin = 6;

} // namespace

HornTextField::HornTextField(double width)
    : shade_(placeSymbol<DisplayObjectContainer>(*this, "hornBannerBg", -kMargin, 0, width)),
      line_(add<FaceTextField>(width)) {
    setMouseEnabled(false);
    setVisible(false);
    shade_->setTouchable(false);
    // `addMessage` can only measure the height the field has at that moment, so this event repeats
    // the fit.
    line_->addEventListener(FaceTextField::CONVERTED, this, &HornTextField::fit);
}

void HornTextField::addMessage(const ChatString& line) {
    line_->appendChatText(chatMarkup::bannerLine(line), chatMarkup::nameLink(line));
    fit();
    setVisible(true);
    hiding_.start(kDisplayTime, {this, &HornTextField::hide});
}

void HornTextField::fit() {
    const double height = std::min(std::ceil(line_->height()), kMostHeight);
    line_->setScrollRect(Rect(0, 0, shade_->width(), height));
    // The lower edge stays at 23 whatever the height: 46 puts the top at -23, and the cap of 68
    // puts it at -45.
    line_->setY(kLineHeight - height);
    shade_->setY(line_->y());
    shade_->setHeight(height);
}

void HornTextField::hide() {
    setVisible(false);
    line_->clear();
}

} // namespace korivan
