#include "game/festivals/view/OnlinePresentsNotification.hpp"

#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kTickMs = 1000;
/// From the right edge of the screen.
constexpr double kFromRight = 230;
constexpr double kY = 150;
constexpr double kTextWidth = 70;
constexpr double kTextHeight = 25;
constexpr double kWaitLeft = 5;
constexpr double kClaimRight = 10;
constexpr GlowFilter kInnerEdge{.color = 0x1A0A00, .blurX = 2, .blurY = 2, .strength = 6};
constexpr GlowFilter kOuterEdge{.color = 0x000000, .blurX = 4, .blurY = 4, .strength = 2};

Ref<CustomTextfield> addOutlined(Sprite& parent, std::string_view text, double size, std::uint32_t color,
                                 bool bold, std::string name) {
    const auto label =
        addLabel(parent, text,
                 {.width = kTextWidth, .size = size, .color = color, .bold = bold, .name = std::move(name)});
    label->setHeight(kTextHeight);
    // The texts are pressed as the icon, so they reach only as far as their letters: the rest of their
    // boxes, right of the picture, is the world's.
    label->setAutoSize(TextFieldAutoSize::LEFT);
    label->setFilters({kInnerEdge, kOuterEdge});
    label->setMouseEnabled(false);
    return label;
}

} // namespace

OnlinePresentsNotification::OnlinePresentsNotification() {
    setName("onlinePresentsIcon");
    icon_ = placeSymbol(*this, "task_OnlinePresentsIcon");
    setButtonMode(true);
    // The red 领取 and the time under the picture are pressed as the icon: a press on them must claim, and
    // never go on to whoever stands in the world beneath.
    setMouseChildren(false);
    onTap(this, {this, &OnlinePresentsNotification::claim});
    wait_ = addOutlined(*this, "00:00:00", 14, 0xFFFF00, true, "onlinePresentsTime");
    claimLabel_ = addOutlined(*this, "领取", 12, 0xFF0000, false, "onlinePresentsClaim");
    claimLabel_->removeFromParent();
    GameDispatcher::getInstance().addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                   &OnlinePresentsNotification::reset);
    reset();
}

OnlinePresentsNotification::~OnlinePresentsNotification() = default;

void OnlinePresentsNotification::show(int seconds) {
    _currentTime = seconds;
    TimerManager::getInstance().add(kTickMs, {this, &OnlinePresentsNotification::tick});
    claimLabel_->removeFromParent();
    addChild(wait_);
    wait_->setText(DateUtil::getBiaoString(seconds));
}

void OnlinePresentsNotification::tick() {
    if (_currentTime > 0) {
        wait_->setText(DateUtil::getBiaoString(_currentTime));
        --_currentTime;
        return;
    }
    wait_->removeFromParent();
    addChild(claimLabel_);
    TimerManager::getInstance().remove({this, &OnlinePresentsNotification::tick});
}

void OnlinePresentsNotification::claim() {
    if (refusedByCrossServerShield() || _currentTime > 0) {
        return;
    }
    send(30901);
}

void OnlinePresentsNotification::reset() {
    setX(StageProxy::width() - AssetManagement::getWidth(kFromRight));
    setY(AssetManagement::getHeight(kY));
    wait_->move(-kWaitLeft, icon_->height());
    claimLabel_->move(wait_->x() + kClaimRight, wait_->y());
}

void OnlinePresentsNotification::dispose() {
    TimerManager::getInstance().remove({this, &OnlinePresentsNotification::tick});
    GameDispatcher::getInstance().removeEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                      &OnlinePresentsNotification::reset);
    Sprite::dispose();
}

} // namespace korivan
