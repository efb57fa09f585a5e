#include "game/wars/GodEvilFightingController.hpp"

#include "base/SingleGuard.hpp"
#include "base/isListed.hpp"
#include "base/text.hpp"
#include "core/DateUtil.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "core/events.hpp"
#include "display/Bitmap.hpp"
#include "game/actors/Player.hpp"
#include "game/daily/events.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/ActivityIcon.hpp"
#include "game/hud/ActivityIconType.hpp"
#include "game/hud/panelRoom.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/shell/events.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/sync/SceneController.hpp"
#include "game/sync/fightRecords.hpp"
#include "game/wars/GodEvilGoldModel.hpp"
#include "game/wars/events.hpp"
#include "game/wars/records.hpp"
#include "game/wars/view/AttackOrderPanel.hpp"
#include "game/wars/view/GodEvilFightingEnterPage.hpp"
#include "game/wars/view/GodEvilGoldNumbers.hpp"
#include "game/wars/view/RoleRelivePage.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/BigMessage.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/openInTurn.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace korivan {
namespace {

constexpr int kPickUpCommand = 39108;
constexpr int kRelivePrice = 3;
constexpr int kReliveSeconds = 30;
constexpr int kBigMessageSeconds = 5;

constexpr double kPanelRight = AttackOrderPanel::WIDTH;
constexpr double kPanelY = 200;
/// The holders' names stand this far below the damage list's top, and end this far left of it.
constexpr double kBoxBelowTheListTop = 8;
constexpr double kBoxBesideTheList = 2;
constexpr double kCounterBottom = 150;
/// The least room between the counter and the damage list.
constexpr double kCounterGap = 8;
constexpr double kHolderWidth = 70;
/// The remaining time stands over the damage list, from its left end, its line this high and this far above
/// the list.
constexpr double kTimeHeight = 16;
constexpr double kTimeAbove = 2;
/// With the bottom bar folded the third skill button stands this far under the list's foot; the bar raises
/// it into the list by the rest of its rise.
constexpr double kRoomUnderTheList = 20;
/// While the buttons stand raised the list stands this far from the right edge, left of the mentoring
/// hint and the gifts' words over it, which its raised top would meet.
constexpr double kRaisedListRight = 118;

/// The holders' names keep this far clear of the role's name, figure and the words over its head, and are
/// placed again once these come within half of it.
constexpr double kRoleMargin = 6;
/// Nor do they stand within this height over the role's words, above any part of them, where they read as
/// the role's own title.
constexpr double kOverTheRole = 40;

/// The box grown by `margin` on each side.
Rect around(const Rect& box, double margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

/// Where the own role's figure, name and the words over its head stand on the stage.
std::optional<Rect> ownRoleShown() {
    const Scene* const world = Scene::existing();
    const Ref<Player> own = world != nullptr ? world->role() : nullptr;
    if (!own || !own->isOnStage()) {
        return std::nullopt;
    }
    std::optional<Rect> shown;
    for (const Ref<Sprite>& part : {own->bodyLayer, own->nameLayer, own->stateLayer}) {
        const Rect box = part->isOnStage() ? part->stageBounds() : Rect{};
        if (box.isEmpty()) {
            continue;
        }
        if (!shown) {
            shown = box;
            continue;
        }
        const double left = std::min(shown->x, box.x);
        const double top = std::min(shown->y, box.y);
        shown = Rect{left, top, std::max(shown->right(), box.right()) - left,
                     std::max(shown->bottom(), box.bottom()) - top};
    }
    return shown;
}

/// A length of the 800 x 480 design, enlarged as the HUD is, so that the pieces keep their places beside it.
double onHud(double length) {
    return AssetManagement::getWidth(length, 1, false, AssetManagement::SHOW_ALL);
}

/// How far the skill buttons and the potions stand raised by the unfolded bottom bar.
double barRise() {
    const NotificationsManager* tray = NotificationsManager::existing();
    return tray != nullptr ? tray->chatRise() : 0;
}

struct Speaker {
    int code;
    int monster;
};
constexpr std::array<Speaker, 10> kSpeakers{{{3, 43104},
                                             {10, 43104},
                                             {5, 43105},
                                             {6, 43105},
                                             {11, 40971},
                                             {12, 40972},
                                             {13, 40973},
                                             {14, 40974},
                                             {15, 40975},
                                             {16, 40976}}};

int monsterOfSpeaker(int code) {
    for (const Speaker& speaker : kSpeakers) {
        if (speaker.code == code) {
            return speaker.monster;
        }
    }
    return 0;
}

int addClamped(int value, int amount) {
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(value) + amount,
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

bool inEvent() {
    return SceneManager::getInstance().currentId == GodEvilFightingController::kScene;
}

} // namespace

GodEvilFightingController::GodEvilFightingController()
    : spiritTick_(this, &GodEvilFightingController::SpiritLimitTimer) {
    guardSingle(typeid(GodEvilFightingController), "GodEvilFightingController 非法实例化");
}

GodEvilFightingController::~GodEvilFightingController() {
    TimerManager::getInstance().remove(spiritTick_);
}

void GodEvilFightingController::init() {
    build();
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(39100, this, &GodEvilFightingController::WhenBroadcast);
    socket.addCmdListener(39101, this, &GodEvilFightingController::FightingStat);
    socket.addCmdListener(39103, this, &GodEvilFightingController::TreasureOwnerAndTime);
    socket.addCmdListener(39104, this, &GodEvilFightingController::ExitGodEvilScene);
    socket.addCmdListener(39105, this, &GodEvilFightingController::AttackBossOrder);
    socket.addCmdListener(39106, this, &GodEvilFightingController::WhenBeenKill);
    socket.addCmdListener(39107, this, &GodEvilFightingController::receiveAllGoldMsg);
    socket.addCmdListener(39108, this, &GodEvilFightingController::copperBeenEat);
    socket.addCmdListener(39109, this, &GodEvilFightingController::copperDisappear);
    socket.addCmdListener(39110, this, &GodEvilFightingController::copperAllDisappear);
    socket.addCmdListener(39111, this, &GodEvilFightingController::allEatCoppersNum);
    socket.addCmdListener(20004, this, &GodEvilFightingController::onReliveRefused);
    dispatcher.addEventListener(EventName::GOD_EVIL_RELIVE, this, &GodEvilFightingController::WhenRelive);
    dispatcher.addEventListener(EventName::GOTO_FARM, this, &GodEvilFightingController::onGotoFramHandler);
    dispatcher.addEventListener(EventName::EXIT_FROM_FRAM, this,
                                &GodEvilFightingController::onExitFromFarmHandler);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                &GodEvilFightingController::onResizeHandler);
    dispatcher.addEventListener(EventName::REQUEST_ROW_CHANGE, this,
                                &GodEvilFightingController::placeCounter);
    dispatcher.addEventListener(EventName::CHAT_RISE_CHANGE, this,
                                &GodEvilFightingController::onResizeHandler);
    GodEvilGoldModel::getInstance().addEventListener(GodEvilGoldModel::EATGOLD, this,
                                                     &GodEvilFightingController::eatGoldHandler);
}

void GodEvilFightingController::build() {
    if (hasInit) {
        return;
    }
    hasInit = true;
    enterButton = ActivityController::makeActivityIcon(ActivityIconType::Icon_godEvilFighting,
                                                       "assets/icon/activityIcon/10.png");
    enterButton->setName("godEvilFightingIcon");
    enterButton->setCallback({this, [this](const MouseEvent&) { ButtonWhenClicked(); }});
    ToolTipManager::getInstance().setToolTip(enterButton, "Korivan诛魔已经开始，请及时进入");

    enterPage = makeScaled<GodEvilFightingEnterPage>();
    enterPage->setCenter();

    attackPanel = AssetManagement::scaleDisPlay(make<AttackOrderPanel>());
    attackPanel->move(listPlace(StageProxy::stageWidth()));

    hasEatGolds = AssetManagement::scaleDisPlay(make<GodEvilGoldNumbers>());
    placeCounter();

    relive = makeScaled<RoleRelivePage>();

    spiritSprite = make<Sprite>();
    spiritSprite->setName("godEvilSoulHolders");
    spiritLimitTimeText = addLabel(*spiritSprite, "",
                                   {.y = -10,
                                    .width = kHolderWidth,
                                    .size = 12,
                                    .align = TextAlign::Right,
                                    .wrap = true,
                                    .name = "holders"});
    spiritLimitTimeText->setSelectable(false);
    // Over the damage list at the side, where neither the potions and the skill buttons under the list nor
    // the scrolling notices left of it reach.
    spiritTimeText_ =
        addLabel(*spiritSprite, "", {.width = kPanelRight, .size = 12, .color = 0xFFFF00, .name = "time"});
    spiritTimeText_->setSelectable(false);
    AssetManagement::scaleDisPlay(*spiritSprite);
    placeBox();
}

void GodEvilFightingController::setEnterPagePop(bool shown) {
    enterPage->setIsPop(shown);
}

void GodEvilFightingController::ButtonWhenClicked() {
    enterPage->togglePop();
}

std::string GodEvilFightingController::soulHolders() const {
    return spiritSprite->parent() ? spiritLimitTimeText->text() : std::string{};
}

void GodEvilFightingController::HideSoulButton() {
    TimerManager::getInstance().remove(spiritTick_);
    spiritSprite->removeEventListener(DisplayObject::ENTER_FRAME, this,
                                      &GodEvilFightingController::keepOffTheRole);
    spiritSprite->removeFromParent();
    if (SceneManager* const scene = SceneManager::existing()) {
        scene->setWordsOverTheWorld(spiritSprite, false);
    }
}

void GodEvilFightingController::FightingStat(const SCMD39101& reply) {
    ActivityController::getInstance().addActivityIcon(enterButton);
    enterButton->restartByNewTime(static_cast<std::uint32_t>(std::max<int>(reply.a_remainTime, 0)));
    if (autoShowEnterPage) {
        autoShowEnterPage = false;
        openInTurn(enterPage, "godEvil");
    }
}

void GodEvilFightingController::ExitGodEvilScene() {
    HideSoulButton();
    SceneController::getInstance().GetScene().changePlayerDart(ownRole().id, 0);
    attackPanel->Hide();
    placeCounter();
    keepTheRoleBesideTheList();
}

void GodEvilFightingController::WhenBroadcast(const SCMD39100& reply) {
    if (const int monster = monsterOfSpeaker(reply.a_typeID); monster > 0) {
        SceneController::getInstance().monsterSaying(monster, reply.b_msg);
    }
    BigMessage::getInstance().Show(reply.b_msg, kBigMessageSeconds);
}

void GodEvilFightingController::TreasureOwnerAndTime(const SCMD39103& reply) {
    std::string names;
    for (const std::string& name : reply.b_allPlayerName) {
        names += name + "\n";
    }
    spiritLimitTimeText->setText(names);
    spiritLimitTime = reply.a_limitTime;
    spiritTimeText_->setText("");
    TimerManager::getInstance().remove(spiritTick_);
    TimerManager::getInstance().add(1000, spiritTick_);
    LayerManager::msgLayer()->addChild(spiritSprite);
    placeBox();
    if (!spiritSprite->hasEventListener(DisplayObject::ENTER_FRAME)) {
        spiritSprite->addEventListener(DisplayObject::ENTER_FRAME, this,
                                       &GodEvilFightingController::keepOffTheRole);
    }
    // The names over the heads of those who walk beneath the box fade.
    SceneManager::getInstance().setWordsOverTheWorld(spiritSprite, true);
}

void GodEvilFightingController::SpiritLimitTimer() {
    if (spiritLimitTime <= 0) {
        HideSoulButton();
        attackPanel->Hide();
        placeCounter();
        keepTheRoleBesideTheList();
        return;
    }
    --spiritLimitTime;
    const std::string left = DateUtil::getBiaoString(spiritLimitTime, 2);
    spiritTimeText_->setText(
        StringTool::changeTxt("{0}:{1} 后将获得冥王之灵的奖励", left.substr(0, 2), left.substr(3, 2)));
}

void GodEvilFightingController::AttackBossOrder(const SCMD39105& reply) {
    attackPanel->SetData(reply);
    placeCounter();
    keepTheRoleBesideTheList();
}

void GodEvilFightingController::WhenBeenKill(const SCMD39106& reply) {
    const std::string text =
        StringTool::changeTxt("您被<font color='#ff0000'>[{0}]</font>击败", text::escapeMarkup(reply.a_name));
    Message::show(text);
    dispatcher.dispatchEvent(EventName::MESSAGE, {.content = text});
}

void GodEvilFightingController::receiveAllGoldMsg(const SCMD39107& reply) {
    GodEvilGoldModel::getInstance().setAllGolds(reply.a_allGolds);
}

void GodEvilFightingController::eatGoldHandler(int key) {
    send(kPickUpCommand, CCMD39108{key});
}

void GodEvilFightingController::copperBeenEat(const SCMD39108& reply) {
    if (reply.a_result != SCMD39108::kPicked) {
        return;
    }
    PlayerInfoVo& info = *RoleManager::getInstance().roleInfo;
    info.setLockCopper(addClamped(info.lockCopper(), reply.b_addGold));
    hasEatGolds->setValue(addClamped(hasEatGolds->value(), reply.b_addGold));
    const Ref<Sprite> gain = make<Sprite>();
    gain->add<Bitmap>(TembriBitMapData::getBitMapDataByKey("lockCopperGreen"));
    const Ref<CustomNumber> figure = place<CustomNumber>(*gain, 0, 8, reply.b_addGold);
    figure->setX(gain->width() + 5);
    dispatcher.dispatchEvent(EventName::ROLE_HEAD_MESSAGE, {.playerID = ownRole().id, .msg = gain});
}

void GodEvilFightingController::copperDisappear(const SCMD39109& reply) {
    GodEvilGoldModel::getInstance().removeGold(reply.a_goldKey);
    dispatcher.dispatchEvent(EventName::ROLE_EAT_GOLD, reply.b_playerID);
}

void GodEvilFightingController::copperAllDisappear() {
    GodEvilGoldModel::getInstance().removeGold(GodEvilGoldModel::kEveryCoin);
}

void GodEvilFightingController::allEatCoppersNum(const SCMD39111& reply) {
    if (reply.a_type == SCMD39111::kShow) {
        LayerManager::msgLayer()->addChild(hasEatGolds);
        hasEatGolds->setValue(reply.b_currentCopper);
        placeCounter();
    } else if (reply.a_type == SCMD39111::kHide) {
        hasEatGolds->removeFromParent();
    }
}

void GodEvilFightingController::WhenRelive() {
    relive->SetReliveGold(kRelivePrice);
    relive->SetReliveLimitTime(kReliveSeconds);
    relive->setText("您已经阵亡，等待30秒后将自动安全复活，也可以使用立即复活并获得20%的气血及法力值");
    relive->Show();
}

void GodEvilFightingController::onReliveRefused(const SCMD20004& reply) {
    // Refused for want of yuanbao: the window comes back, so that the count can still end in the safe relive.
    if (reply.a_result == SCMD20004::kTooLittleGold && inEvent() && ownRole().hp() <= 0 && !relive->isPop()) {
        relive->Show();
    }
}

void GodEvilFightingController::onGotoFramHandler() {
    if (!inEvent()) {
        return;
    }
    attackPanel->Hide();
    placeCounter();
    keepTheRoleBesideTheList();
    spiritSprite->setVisible(false);
}

void GodEvilFightingController::onExitFromFarmHandler() {
    if (!inEvent()) {
        return;
    }
    attackPanel->Show();
    placeCounter();
    keepTheRoleBesideTheList();
    spiritSprite->setVisible(true);
}

double GodEvilFightingController::panelWidth() const {
    return kPanelRight * attackPanel->scaleX();
}

// The damage list stands left of the column of skill buttons down the right edge, which it covered at the
// edge, and the soul holders' box keeps its place beside the list.
Point GodEvilFightingController::listPlace(double stageWidth) const {
    const Point folded{stageWidth - panelRoom::rightColumnWidth() - panelWidth(), onHud(kPanelY)};
    const double lift = barRise() - onHud(kRoomUnderTheList);
    if (lift <= 0) {
        return folded;
    }
    // The raised buttons would come up into the list's foot: it rises with them, out of their way, but not
    // with the time over it up into the strip's icons and their timers.
    Point raised{stageWidth - onHud(kRaisedListRight) - panelWidth(), folded.y - lift};
    const double time = onHud(kTimeHeight + 2 * kTimeAbove);
    const double rise = folded.y - raised.y;
    // Over the raised list the time's words end at its right end: the strip's icons and timers over its left
    // end meet the list alone, not the time.
    double words = panelWidth();
    if (spiritTimeText_ && !spiritTimeText_->text().empty()) {
        const double scale = spiritSprite->scaleX() > 0 ? spiritSprite->scaleX() : 1;
        words = std::min(words, std::ceil(spiritTimeText_->textWidth() * scale) + onHud(kTimeAbove));
    }
    double lowest = raised.y;
    if (const std::optional<double> strip = ActivityController::stripFootOver(
            {raised.x + panelWidth() - words, raised.y - time, words, rise + time})) {
        lowest = std::max(lowest, *strip + time);
    }
    if (const std::optional<double> strip =
            ActivityController::stripFootOver({raised.x, raised.y, panelWidth(), rise})) {
        lowest = std::max(lowest, *strip + onHud(kTimeAbove));
    }
    raised.y = std::min(folded.y, lowest);
    return raised;
}

void GodEvilFightingController::placeSoulTime() {
    const double scale = spiritSprite->scaleX() > 0 ? spiritSprite->scaleX() : 1;
    const Point list = attackPanel->position();
    spiritTimeText_->move((list.x - spiritSprite->x()) / scale,
                          (list.y - spiritSprite->y()) / scale - kTimeHeight - kTimeAbove);
    // Where the list stands raised, further left, the strip's countdowns reach out under their icons over
    // its left end: the time then ends at its right end, which stands left of the mentoring hint.
    const TextAlign align = barRise() > onHud(kRoomUnderTheList) ? TextAlign::Right : TextAlign::Left;
    if (spiritTimeText_->defaultTextFormat().align != align) {
        TextFormat format = spiritTimeText_->defaultTextFormat();
        format.align = align;
        spiritTimeText_->setDefaultTextFormat(format);
        spiritTimeText_->setText(spiritTimeText_->text());
    }
}

// The holders' names end just left of the damage list, beside its top. Further in, where the list's width
// from the edge alone would put them on a screen larger than the HUD's design, they stood over the role in
// the middle of the court, so that a holder's own name was drawn twice over its head.
// Where the larger icons of a strip without 诛魔's keep the role lower on the screen, its name comes into
// the band beside the list's top: the names go up over the role's head, or else under its feet, clear of
// the strip.
void GodEvilFightingController::placeBox() {
    const Point list = attackPanel->position();
    const double x = list.x - onHud(kHolderWidth + kBoxBesideTheList);
    const double beside = list.y + onHud(kBoxBelowTheListTop);
    spiritSprite->move(x, beside);
    placeSoulTime();
    const std::optional<Rect> role = ownRoleShown();
    if (!role) {
        return;
    }
    // The names' own box, from the top of the first line to the foot of the last, where the sprite stands.
    const double scale = spiritSprite->scaleY() > 0 ? spiritSprite->scaleY() : 1;
    const double top = spiritLimitTimeText->y() * scale;
    const double high = std::max(spiritLimitTimeText->textHeight(), 1.0) * scale;
    const double words = std::max(spiritLimitTimeText->textWidth(), 1.0) * scale;
    const double reach = kHolderWidth * scale;
    // Nor on the coppers' counter, which stands in the middle under the role.
    const std::optional<Rect> counter = hasEatGolds->isOnStage() && hasEatGolds->visible()
                                            ? std::optional(hasEatGolds->stageBounds())
                                            : std::nullopt;
    const Rect title{role->x - kRoleMargin, role->y - onHud(kOverTheRole), role->width + 2 * kRoleMargin,
                     onHud(kOverTheRole)};
    const auto freeAt = [&](Point at) {
        const Rect names{at.x + reach - words, at.y + top, words, high};
        return at.y + top >= 0 && names.bottom() <= StageProxy::stageHeight() && names.x >= 0 &&
               !ActivityController::stripMeets(names) && !names.intersects(around(*role, kRoleMargin)) &&
               !names.intersects(title) && !(counter && names.intersects(around(*counter, kRoleMargin)));
    };
    // Lower beside the list, under the icons that the raised list comes up to; over the role's head, clear
    // of its words; under its feet; and, where the strip and the counter leave no room there, left of the
    // role.
    const Rect there{x + reach - words, beside + top, words, high};
    const std::optional<double> strip = ActivityController::stripFootOver(there);
    const double lower = strip ? *strip + 1 - top : beside;
    const double over = role->y - kRoleMargin - high - top - 1;
    const double under = role->bottom() + kRoleMargin - top + 1;
    const double left = role->x - kRoleMargin - 1 - reach;
    for (const Point at : {Point{x, beside}, Point{x, lower}, Point{x, over}, Point{x, under},
                           Point{left, beside}, Point{left, lower}}) {
        if (freeAt(at)) {
            spiritSprite->move(at);
            break;
        }
    }
    placeSoulTime();
}

// The role walks on across the screen where the camera stops at the court's edge.
void GodEvilFightingController::keepOffTheRole() {
    const std::optional<Rect> role = ownRoleShown();
    const Rect now = spiritSprite->stageBounds();
    const Point list = attackPanel->position();
    const bool away = std::abs(spiritSprite->y() - (list.y + onHud(kBoxBelowTheListTop))) > 0.5 ||
                      std::abs(spiritSprite->x() - (list.x - onHud(kHolderWidth + kBoxBesideTheList))) > 0.5;
    if (away || (role && now.intersects(around(*role, kRoleMargin / 2)))) {
        placeBox();
    }
}

void GodEvilFightingController::onResizeHandler() {
    const double width = StageProxy::stageWidth();
    const double height = StageProxy::stageHeight();
    enterPage->move((width - enterPage->width()) / 2, (height - enterPage->height()) / 2);
    attackPanel->move(listPlace(width));
    placeBox();
    placeCounter();
    keepTheRoleBesideTheList();
}

// Where the list stands raised, further left, no place on the HUD leaves it clear both of the raised
// buttons round it and of the role's name in the middle of the screen: the role then rests left of it.
void GodEvilFightingController::keepTheRoleBesideTheList() {
    const bool raised = barRise() > onHud(kRoomUnderTheList);
    ActivityController::keepTheRoleLeftOf(raised && attackPanel->visible()
                                              ? std::optional(attackPanel->x() - onHud(kRoleMargin))
                                              : std::nullopt);
}

void GodEvilFightingController::placeCounter() {
    const double wide = hasEatGolds->width();
    const double high = hasEatGolds->height();
    Point at{(StageProxy::stageWidth() - wide) / 2, StageProxy::stageHeight() - onHud(kCounterBottom)};
    // It stands aside for the row of requests and the heads beside it wherever it would meet them, so that
    // their icons stay in reach.
    at = NotificationsManager::getInstance().besideRequestRow(at, wide, high, hasEatGolds.get());
    // Pushed that far right it may run into the damage list, whose foot reaches down to it on a small screen:
    // then it stands just under the list, still beside the row.
    if (attackPanel->visible()) {
        const Rect list{attackPanel->x(), attackPanel->y(), panelWidth(),
                        AttackOrderPanel::HEIGHT * attackPanel->scaleY()};
        if (list.intersects(Rect(at.x, at.y, wide + onHud(kCounterGap), high))) {
            at.y = list.bottom() + onHud(kCounterGap);
        }
    }
    hasEatGolds->move(at);
}

} // namespace korivan
