/*
 * Draws one buff's frame and picture and, unless the buff is timeless, counts its seconds down.
 * Each tick renews the tooltip's text until zero, when `BuffContainer` drops the buff and disposes
 * this icon.
 */
#include "game/hud/view/BuffItem.hpp"

#include "game/hud/buffs.hpp"
#include "game/hud/view/BuffContainer.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "platform/Timer.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr int kSecond = 1000;

} // namespace

BuffItem::BuffItem(int buffId, int level, int kind, int seconds)
    : id(buffId), buffType(kind), level_(level), seconds_(seconds), tipHelps_(make<TipHelps>()) {
    setMouseChildren(false);
    placeSymbol(*this, "buffFrame");
    const auto picture = add<PicLoadingContent>(kind == SKILL ? skillBuffPicture(id) : goodsBuffPicture(id),
                                                nullptr, kSize, kSize);
    // Its placeholder is larger than a buff.
    picture->setScrollRect(Rect(0, 0, kSize, kSize));
    AssetManagement::scaleDisPlay(*this);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &BuffItem::refreshTooltip);

    // Skills always count down. Goods do not if they come with 0 seconds or have one of these two
    // ids, and `timer_` then stays null.
    const bool isTimeless =
        kind == GOOD && (seconds == 0 || id == BuffId::kIntimacy || id == BuffId::kSiegeLord);
    if (!isTimeless) {
        timer_ = make<Timer>(kSecond);
        timer_->onTick({this, &BuffItem::tick});
        timer_->start();
    }
}

BuffItem::~BuffItem() = default;

void BuffItem::tick() {
    // Never falls below zero: 5 becomes 4, while 1 and 0 both become 0.
    seconds_ = std::max(seconds_, 1) - 1;
    if (seconds_ == 0) {
        timer_->stop();
        // The rebuild disposes this icon, so nothing here may use it afterwards.
        BuffContainer::getInstance().removeItemByID(id, buffType);
        return;
    }
    // A tooltip that is open goes on counting the time left with the icon.
    tipHelps_->setTips(tipsText());
}

std::string BuffItem::tipsText() const {
    const BuffNode buff{.a_id = id, .b_level = level_, .c_time = seconds_};
    return buffType == SKILL ? skillBuffTips(buff) : goodsBuffTips(buff);
}

void BuffItem::refreshTooltip() {
    tipHelps_->setToolTips(this, tipsText());
}

// The timer calls back into this icon, so it has to stop when the icon leaves the bar.
void BuffItem::dispose() {
    if (timer_) {
        timer_->stop();
    }
    removeEventListeners(this);
    tipHelps_->stopToolTips();
    removeChildren();
}

} // namespace korivan
