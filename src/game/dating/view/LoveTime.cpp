#include "game/dating/view/LoveTime.hpp"

#include "core/DateUtil.hpp"
#include "game/actors/Player.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/scene/Scene.hpp"
#include "platform/Timer.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace korivan {
namespace {

constexpr double kWidth = 200;
constexpr double kTop = 100;
constexpr double kHeight = 22;
/// How far it steps at a time to come clear of the activity icons, and how far to either side it may go.
constexpr double kStep = 4;
constexpr double kMostAside = 120;
constexpr double kTickMs = 1000;
constexpr std::uint32_t kColor = 0xFFF600;
constexpr double kEdgeStrength = 8;
constexpr char kCaption[] = "鲜花绽放倒计时：";

} // namespace

LoveTime::LoveTime() {
    label_ = make<CustomTextfield>();
    label_->setName("loveFlowerCountdown");
    // In the strip's countdown yellow, bold and firmly edged, and as large as the HUD around it, so that it
    // reads on the flagstones and the grass alike.
    label_->setSize(15);
    label_->setBold(true);
    label_->setColor(kColor);
    label_->setTextBorderStrength(kEdgeStrength);
    label_->setAlign(TextAlign::Center);
    label_->setSelectable(false);
    label_->setSize(kWidth, kHeight);
    AssetManagement::scaleDisPlay(*label_);
}

void LoveTime::place() {
    // Beside or under the activity icons where they reach this low, and clear of the own role's name and
    // figure, which the camera keeps just under them; as near its own place as it can, and back there once
    // they have gone; in the upper half of the screen and on it, or else in its own place.
    if (!label_->parent()) {
        return;
    }
    const DisplayObject& layer = *label_->parent();
    const double wide = label_->width();
    const double high = label_->height();
    std::vector<Rect> role;
    if (const Scene* scene = Scene::existing()) {
        if (const Ref<Player> own = scene->role(); own && own->isOnStage()) {
            role = {own->stageBounds(), own->nameLayer->stageBounds()};
        }
    }
    const auto takenAt = [&](Point at) {
        const Point from = layer.localToGlobal(at);
        const Point to = layer.localToGlobal({at.x + wide, at.y + high});
        const Rect area{from.x, from.y, to.x - from.x, to.y - from.y};
        return ActivityController::stripMeets(area) ||
               std::ranges::any_of(role, [&](const Rect& part) { return part.intersects(area); });
    };
    // Where the icons leave the top free enough, that may lie a little above its own place, above the role
    // that the camera keeps just under them.
    const Point own{std::floor((StageProxy::width() - wide) / 2), kTop};
    const double lowest = StageProxy::height() / 2 - high;
    for (double off = 0; off <= std::max(own.y, lowest - own.y); off += kStep) {
        for (const double y : {own.y + off, own.y - off}) {
            if (y < 0 || y > lowest) {
                continue;
            }
            for (double aside = 0; aside <= kMostAside; aside += kStep) {
                for (const double x : {own.x - aside, own.x + aside}) {
                    if (x >= 0 && x + wide <= StageProxy::width() && !takenAt({x, y})) {
                        label_->move(x, y);
                        return;
                    }
                }
            }
        }
    }
    label_->move(own.x, own.y);
}

void LoveTime::setTimer(int seconds) {
    if (seconds <= 0) {
        return;
    }
    LayerManager::topLayer()->addChild(label_);
    remaining_ = seconds;
    showRemaining();
    if (!timer_) {
        timer_ = make<Timer>(kTickMs, seconds);
        timer_->onTick({this, &LoveTime::onTick});
        timer_->onComplete({this, &LoveTime::onComplete});
    } else {
        timer_->reset();
        timer_->setRepeatCount(seconds);
    }
    timer_->start();
}

void LoveTime::showRemaining() {
    place();
    label_->setText(std::string(kCaption) + DateUtil::getBiaoString(remaining_));
}

void LoveTime::onTick() {
    --remaining_;
    showRemaining();
}

void LoveTime::onComplete() {
    remaining_ = 0;
    if (timer_) {
        timer_->stop();
    }
    label_->removeFromParent();
}

void LoveTime::dispose() {
    label_->removeFromParent();
    if (timer_) {
        timer_->stop();
        timer_ = {};
    }
    remaining_ = 0;
}

} // namespace korivan
