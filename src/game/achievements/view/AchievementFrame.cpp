#include "game/achievements/view/AchievementFrame.hpp"

#include "base/Instances.hpp"
#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Bitmap.hpp"
#include "game/achievements/AchievementModel.hpp"
#include "game/achievements/events.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/keptClearOfCards.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/TakesTurns.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace korivan {
namespace {

constexpr char kBackground[] = "AchievementCompleteBg";
constexpr char kLogo[] = "AchievementLogo";
constexpr int kLogoCount = 6;
constexpr int kTitleButtonStyle = 10;
constexpr double kGoalWidth = 230;
constexpr double kGoalGap = 5;
/// What the shortcut slots and the potions take at the foot of the screen, as designed, and the room kept
/// above them and above the chat.
constexpr double kSlotsReach = 80;
constexpr double kFootGap = 4;
constexpr double kPlaceStep = 10;

std::string logoName(int index) {
    return kLogo + std::to_string(index);
}

} // namespace

AchievementFrame::AchievementFrame() {
    setName("achievementFrame");
}

AchievementFrame::~AchievementFrame() = default;

void AchievementFrame::setIsPop(bool shown) {
    if (shown == isPop_) {
        return;
    }
    isPop_ = shown;
    if (shown) {
        build();
        setX(std::floor((StageProxy::stageWidth() - width()) / 2));
        setY(restingY());
        // Under the windows, the dialogs and their questions, and under the chat that the player opened: the
        // card comes by itself, and must not take the tap meant for an answer or a button beneath it.
        LayerManager::msgLayer()->addChildAt(this, 0);
        seenMs_ = 0;
        setVisible(!isCovered());
        closeTimer_.cancel();
        closeTimer_.start(kLookMs, {this, &AchievementFrame::countTimeInSight});
    } else {
        closeTimer_.cancel();
        setVisible(true);
        release();
        if (const Ref<DisplayObjectContainer> layer = parent()) {
            layer->removeChild(this);
        }
        id_ = 0;
    }
}

/// Lying under the windows, it would go by unseen under one that the player has open, such as an NPC's talk
/// or the lantern riddle, or be drawn there with its words hidden: while something stands over it, it is not
/// drawn at all, and its five seconds start again once it is whole in sight.
void AchievementFrame::countTimeInSight() {
    const bool covered = isCovered();
    setVisible(!covered);
    seenMs_ = covered ? 0 : seenMs_ + kLookMs;
    if (seenMs_ >= kShownMs) {
        setIsPop(false);
    } else {
        closeTimer_.start(kLookMs, {this, &AchievementFrame::countTimeInSight});
    }
}

bool AchievementFrame::isCovered() const {
    const Rect own = stageBounds();
    for (const Ref<Sprite>& layer : {LayerManager::windowLayer(), LayerManager::topLayer()}) {
        for (const Ref<DisplayObject>& child : layer->children()) {
            // Windows, the panels that show themselves among them as the lantern riddle, and questions; a
            // toast or a dungeon's timer that stands in the way does not count.
            const bool isWindow = child.as<PopContainer>() || child.as<Alert>() ||
                                  dynamic_cast<TakesTurns*>(child.get()) != nullptr;
            if (isWindow && child->isShown() && child->stageBounds().intersects(own)) {
                return true;
            }
        }
    }
    return false;
}

double AchievementFrame::restingY() const {
    // Its place, foot on the bottom edge of the design screen, is kept as far from the bottom of a taller
    // one. Unless that lies over the chat, the shortcut slots and the potions, as it does on a screen as low
    // as designed, or over the tray's requests and notices, a panel that a feature puts up to be tapped or
    // the activity strip: a tap on the card closes it, and would be lost to what the player meant to press
    // beneath. Then the lowest place above them where it meets none.
    const double designed = kY + StageProxy::stageHeight() - AssetManagement::pH;
    double foot = StageProxy::stageHeight() - AssetManagement::getHeight(kSlotsReach);
    if (const IStripFloor* chat = Instances::service<IStripFloor>()) {
        foot = std::min(foot, chat->stripFloor());
    }
    std::vector<Rect> kept = areasKeptClearOfCards();
    if (const NotificationsManager* tray = NotificationsManager::existing()) {
        kept.push_back(tray->requestRow());
        // Pops that the tray keeps out of sight, as in the hot spring's water, take no room.
        if (tray->popsShown()) {
            kept.push_back(tray->popColumn());
        }
    }
    const double highest = std::max(0.0, std::min(designed, std::floor(foot - kFootGap - height())));
    const auto lowestClear = [&](bool ofTheStrip) -> std::optional<double> {
        for (double y = highest; y >= 0; y -= kPlaceStep) {
            const Rect place{x(), y, width(), height()};
            const bool meets =
                (ofTheStrip && ActivityController::stripMeets(place)) ||
                std::ranges::any_of(kept, [&](const Rect& part) { return part.intersects(place); });
            if (!meets) {
                return y;
            }
        }
        return std::nullopt;
    };
    // On a screen too full for both, the tray's requests stay uncovered rather than the strip's icons.
    return lowestClear(true).value_or(lowestClear(false).value_or(highest));
}

void AchievementFrame::build() {
    add<Bitmap>(TembriBitMapData::getBitMapDataByKey(kBackground));
    placeSymbol(*this, "ImageBg", 18, 21, 66, 66);
    // Each showing takes one use of the six pictures, as each closing gives one back.
    for (int index = 0; index < kLogoCount; ++index) {
        TembriBitMapData::getBitMapDataByKey(logoName(index));
    }
    logo_ = add<Bitmap>();
    logo_->move(21, 24);
    name_ = addLabel(*this, "",
                     {.x = 100, .y = 15, .width = 170, .color = 0xFFCC00, .bold = true, .name = "name"});
    points_ = addLabel(*this, "", {.x = 270, .y = 15, .width = 160, .name = "points"});
    goal_ = addHtmlLabel(*this, "",
                         {.x = 85, .y = 45, .width = kGoalWidth, .size = 14, .wrap = true, .name = "goal"});
    for (const Ref<CustomTextfield>& text : {name_, points_, goal_}) {
        text->setMouseEnabled(false);
    }
    titleBtn_ = addButton(*this, "使用称号",
                          {.x = 250, .y = 40, .width = 90, .style = kTitleButtonStyle, .name = "useTitle"},
                          {this, [this] { titleTapped_ = true; }});
    titleBtn_->setVisible(false);
    addEventListener(MouseEvent::CLICK, this, &AchievementFrame::onTap);
}

void AchievementFrame::release() {
    removeEventListeners(this);
    removeChildren();
    TembriBitMapData::disposeBitMap(kBackground);
    for (int index = 0; index < kLogoCount; ++index) {
        TembriBitMapData::disposeBitMap(logoName(index));
    }
    for (const Ref<CustomTextfield>& text : {name_, points_, goal_}) {
        text->dispose();
    }
    titleBtn_->dispose();
    logo_ = {};
    name_ = points_ = goal_ = {};
    titleBtn_ = {};
}

void AchievementFrame::onTap() {
    if (std::exchange(titleTapped_, false) && id_ > 0) {
        bus().dispatchEvent(EventName::ACHIEVEMENT_USE_TITLE, id_);
    }
    setIsPop(false);
}

void AchievementFrame::updateInfo(int id) {
    const AchievementVo* const found = AchievementModel::getInstance().definition(id);
    if (found == nullptr || !isPop_) {
        return;
    }
    const int category = AchievementModel::categoryOf(id);
    logo_->setBitmapData(category >= 1 && category <= kLogoCount
                             ? TembriBitMapData::getBitMapDataByKey(logoName(category - 1))
                             : nullptr);
    if (category >= 1 && category <= kLogoCount) {
        // The look-up above took a use of its own.
        TembriBitMapData::disposeBitMap(logoName(category - 1));
    }
    id_ = id;
    name_->setText(found->name);
    points_->setText("奖励成就点：+" + number::toText(found->point));
    const bool hasTitle = !found->title.empty();
    // Beside the title button the goal wraps short of it, which would otherwise cover its end.
    goal_->setWidth(hasTitle ? titleBtn_->x() - goal_->x() - kGoalGap : kGoalWidth);
    goal_->setHtmlText("成就目标：" + found->info + (hasTitle ? "\n称号奖励：" + found->title : ""));
    titleBtn_->setVisible(hasTitle);
}

} // namespace korivan
