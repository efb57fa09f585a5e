/*
 * Builds the three action buttons and decides when a tapped action may be sent. A tap picks a
 * target first; with the target in range the action is sent at once, otherwise it is kept as
 * pending while the role walks over, and CheckAndDoAction sends it when the walk has ended near
 * enough. accepterID carries the target through all these steps, so it has to be set before
 * DoAction sends. A cool-down runs beside this on one timer shared by the buttons and locks them
 * under a shrinking pie.
 */
#include "game/leisure/HotSpringActions.hpp"

#include "core/TimerManager.hpp"
#include "display/Shape.hpp"
#include "game/actors/Player.hpp"
#include "game/hud/selectedPlayer.hpp"
#include "game/leisure/records.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/SceneController.hpp"
#include "net/send.hpp"
#include "platform/Clock.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace korivan {
namespace {

constexpr int kLaunch = 12052;
constexpr int kTickMs = 100;
constexpr double kButtonGap = 80;
constexpr double kPieCentre = 32;
constexpr double kPieRadius = 30;
constexpr double kOverlayAlpha = 0.7;
constexpr double kArcDegrees = 45;
/// The range test uses a square grid of its own, not the scene's tiles.
constexpr int kRangeCell = 40;
constexpr int kRangeCells = 3;

struct ActionLook {
    int id;
    const char* label;
    const char* name;
};
// The order is shared with buttons_ and counts_: the same index means the same action in all
// three, so a new order here must be matched in SetLimitTimes and DelActionTime.
constexpr std::array<ActionLook, 3> kActions{{{CCMD12052::kHug, "拥抱", "massageButton"},
                                              {CCMD12052::kFlyingKiss, "飞吻", "rubbingButton"},
                                              {CCMD12052::kPeep, "偷窥", "waterPlayButton"}}};

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Cuts towards zero: pixels 40 to 79 share cell 1, and pixel 159 is in cell 3.
int rangeCell(double pixel) {
    return static_cast<int>(pixel / kRangeCell);
}

bool isInWater(const Player& player) {
    return player.playerVo && player.playerVo->HotspringStat() >= 2;
}

} // namespace

// The buttons are only built here, at x 0, 80 and 160, and stay off the bar until refreshButtons
// finds uses left.
HotSpringActions::HotSpringActions() {
    setName("hotSpringActions");
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        ActionButton& slot = buttons_.at(i);
        slot.button = make<Sprite>();
        slot.button->setName(kActions.at(i).name);
        slot.button->move(static_cast<double>(i) * kButtonGap, 0);
        slot.button->setButtonMode(true);
        placeSymbol(*slot.button, "hotSpringActionBg");
        addLabel(*slot.button, kActions.at(i).label,
                 {.y = 22, .width = 64, .size = 14, .align = TextAlign::Center, .bold = true})
            ->setMouseEnabled(false);
        slot.count =
            addLabel(*slot.button, "0次",
                     {.y = 66, .width = 64, .size = 12, .color = 0xFFFF00, .align = TextAlign::Center});
        slot.count->setMouseEnabled(false);
        slot.coolDown = make<Shape>();
        slot.coolDown->setAlpha(kOverlayAlpha);
        slot.coolDown->setName("coolDown");
        const int id = kActions.at(i).id;
        onTap(slot.button, {this, [this, id] { onTapAction(id); }});
    }
}

double HotSpringActions::spanWidth() const {
    const Sprite& last = *buttons_.back().button;
    return (last.x() + last.width()) * scaleX();
}

double HotSpringActions::spanHeight() const {
    return buttons_.front().button->height() * scaleY();
}

void HotSpringActions::SetLimitTimes(int massage, int rubbing, int waterPlay) {
    counts_ = {massage, rubbing, waterPlay};
    refreshButtons();
}

// Action ids run from 1 and the counts from index 0: id 2 turns counts 3, 1, 0 into 3, 0, 0, and
// its button leaves the bar.
void HotSpringActions::DelActionTime(int actionId) {
    if (actionId >= 1 && actionId <= 3) {
        int& count = counts_.at(static_cast<std::size_t>(actionId - 1));
        // A use spent beyond the last one must not bring the button back with a negative count.
        count = std::max(0, count - 1);
    }
    refreshButtons();
}

void HotSpringActions::refreshButtons() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const ActionButton& slot = buttons_.at(i);
        if (counts_.at(i) != 0) {
            addChild(slot.button);
            slot.count->setText(std::to_string(counts_.at(i)) + "次");
        } else {
            slot.button->removeFromParent();
        }
    }
}

void HotSpringActions::onTapAction(int actionId) {
    if (_cdTime > 0) {
        return;
    }
    accepterID = chooseTarget();
    if (accepterID == -1) {
        DoAction(-1);
        return;
    }
    if (NowCanDoAction()) {
        DoAction(actionId);
        return;
    }
    action = actionId;
    _runningToDoAction = true;
    const auto& players = SceneController::getInstance().GetPlayerDic();
    if (const auto found = players.find(accepterID); found != players.end()) {
        SceneController::getInstance().SceneView().roleMove(found->second->position(), 0);
    }
}

// Prefers the selected player when that one is in the water, then the first other bather of a
// different sex, then the first of the same sex, and gives -1 when there is none. With player 5 of
// the same sex met before player 8 of the other, 8 is taken.
int HotSpringActions::chooseTarget() const {
    const auto& players = SceneController::getInstance().GetPlayerDic();
    const PlayerBaseVo& own = ownRole();
    if (const int selected = selectedPlayerId(); selected != 0) {
        if (const auto found = players.find(selected); found != players.end() && found->second->playerVo &&
                                                       found->second->playerVo->HotspringStat() > 1) {
            return selected;
        }
    }
    int sameSex = -1;
    for (const auto& [id, player] : players) {
        if (id == own.id || !isInWater(*player)) {
            continue;
        }
        if (player->playerVo->sex() != own.sex()) {
            return id;
        }
        if (sameSex == -1) {
            sameSex = id;
        }
    }
    return sameSex;
}

// In range means at most 2 cells apart on both axes. Pixels 40 and 159 lie in cells 1 and 3 and
// pass; pixels 79 and 160 lie in cells 1 and 4 and do not, though they are closer. A missing actor
// on either side counts as out of range.
bool HotSpringActions::NowCanDoAction() const {
    if (accepterID == -1) {
        return false;
    }
    const auto& players = SceneController::getInstance().GetPlayerDic();
    const auto self = players.find(ownRole().id);
    const auto other = players.find(accepterID);
    if (self == players.end() || other == players.end()) {
        return false;
    }
    const Point a = self->second->position();
    const Point b = other->second->position();
    return std::abs(rangeCell(a.x) - rangeCell(b.x)) < kRangeCells &&
           std::abs(rangeCell(a.y) - rangeCell(b.y)) < kRangeCells;
}

// Sending does not lower the count or start the cool-down; the server's replies do both through
// the controller.
void HotSpringActions::DoAction(int actionId) {
    if (actionId == -1) {
        Message::show("您身边没有其他玩家");
        return;
    }
    send(kLaunch, CCMD12052{.a_receiverID = accepterID, .b_action = actionId});
}

// The pending action stays after it is sent, until ResetActionStat clears it.
void HotSpringActions::CheckAndDoAction() {
    if (!_runningToDoAction || action == -1 || accepterID == -1) {
        return;
    }
    if (NowCanDoAction()) {
        DoAction(action);
    }
}

void HotSpringActions::ResetActionStat() {
    _runningToDoAction = false;
    action = -1;
    accepterID = -1;
}

void HotSpringActions::setCdTime(double seconds) {
    if (seconds < 1) {
        return;
    }
    // The value given lasts only to the first tick, which then counts from kCoolDownSeconds: after
    // a call with 5 and 0.1 s elapsed, 14.9 is left.
    _cdTime = seconds;
    StartTimer();
}

void HotSpringActions::StartTimer() {
    coolDownStartTime = Clock::getInstance().now();
    for (const ActionButton& slot : buttons_) {
        slot.button->addChild(slot.coolDown);
        slot.button->setMouseEnabled(false);
        slot.button->setMouseChildren(false);
    }
    TimerManager::getInstance().add(kTickMs, {this, &HotSpringActions::tick});
}

void HotSpringActions::tick() {
    // Drawing comes before the new time is worked out, so a cool-down that has run out is drawn
    // once more, as nothing, and ended in the next tick.
    for (const ActionButton& slot : buttons_) {
        drawCoolDown(*slot.coolDown);
    }
    if (_cdTime > 0) {
        const double elapsed = static_cast<double>(Clock::getInstance().now() - coolDownStartTime) / 1000;
        _cdTime = kCoolDownSeconds - elapsed;
    } else {
        endCoolDown();
    }
}

void HotSpringActions::endCoolDown() {
    _cdTime = 0;
    TimerManager::getInstance().remove({this, &HotSpringActions::tick});
    for (const ActionButton& slot : buttons_) {
        slot.coolDown->removeFromParent();
        slot.button->setMouseEnabled(true);
        slot.button->setMouseChildren(true);
    }
}

void HotSpringActions::drawCoolDown(Shape& overlay) const {
    Graphics& pen = overlay.graphics();
    pen.clear();
    // The pie is the share of the cool-down still left: 5 of 15 seconds give 120 degrees, drawn as
    // ceil(120 / 45) = 3 arcs of 40 degrees.
    const double sweep = std::clamp(_cdTime / kCoolDownSeconds, 0.0, 1.0) * 360;
    // Leaves the overlay empty, and keeps arcs from being 0 in the division below.
    if (sweep <= 0) {
        return;
    }
    const int arcs = static_cast<int>(std::ceil(sweep / kArcDegrees));
    const double step = sweep / arcs;
    // The tangents at an arc's two ends meet at this radius; a control point there makes the curve
    // leave and reach the circle along it. For arcs of 40 degrees it is 30 / cos 20°, about 31.9.
    const double controlRadius = kPieRadius / std::cos(radians(step / 2));
    const auto at = [](double degrees, double radius) {
        // Clockwise from the top.
        const double angle = radians(degrees - 90);
        return Point{kPieCentre + radius * std::cos(angle), kPieCentre + radius * std::sin(angle)};
    };
    const bool isFull = sweep >= 360;
    pen.beginFill(0x000000);
    const Point start = at(0, kPieRadius);
    if (isFull) {
        pen.moveTo(start.x, start.y);
    } else {
        pen.moveTo(kPieCentre, kPieCentre);
        pen.lineTo(start.x, start.y);
    }
    for (int i = 0; i < arcs; ++i) {
        const Point control = at((i + 0.5) * step, controlRadius);
        const Point end = at((i + 1) * step, kPieRadius);
        pen.curveTo(control.x, control.y, end.x, end.y);
    }
    if (!isFull) {
        pen.lineTo(kPieCentre, kPieCentre);
    }
    pen.endFill();
}

} // namespace korivan
