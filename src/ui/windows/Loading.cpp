/*
 * Shows a skin with one label that redraw rebuilds from the stored text, progress and total, so
 * the setters work in any order. Closing only dispatches an event and leaves removal to its
 * listeners.
 */
#include "ui/windows/Loading.hpp"

#include "base/number.hpp"
#include "display/text/TextField.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <fmt/format.h>

namespace korivan {

Loading::Loading() {
    const auto skin = placeSymbol<Sprite>(*this, "LoadingSkin");
    skinWidth_ = skin->width();
    label_ = skin->child<TextField>("__progressTxt");
    label_->setWordWrap(false);
    label_->setAutoSize(TextFieldAutoSize::LEFT);
    setTouchable(false);
    redraw();
    AssetManagement::scaleDisPlay(*this);
}

void Loading::removeOpen() {
    PopUpManager::removePopUp(PopUpManager::getWindow<Loading>());
}

void Loading::setText(std::string_view text) {
    text_ = text;
    redraw();
}

void Loading::setProgress(double progress, double total) {
    progress_ = progress;
    total_ = total;
    redraw();
}

void Loading::close() {
    dispatchEvent(PopUpManager::CLOSE);
}

void Loading::redraw() {
    // A total of 0 drops the percentage and avoids the division; 1 of 4 gives 25%.
    const std::string percentage =
        total_ == 0 ? std::string() : fmt::format("  {}%", number::toInt(progress_ / total_ * 100));
    label_->setHtmlText(fmt::format("{}{}\n如果加载停止请重新登录", text_, percentage));
    // The label's width follows its text, so it is centred again after each change.
    label_->setX((skinWidth_ - label_->width()) / 2);
}

} // namespace korivan
