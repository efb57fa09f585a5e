/*
 * Runs the arena's main screen, from building it on top of the art clip to tearing it down.
 * setIsPop(true) builds the controls, fills them from ArenaManager and the role data, attaches the
 * screen to its layer and starts a one-second timer; setIsPop(false) undoes this through dispose.
 * The figures live in ArenaManager's record, which tick counts down in place and the show methods
 * read. Buttons mostly send bus events and leave the change itself to the listeners. Outside a
 * showing the control pointers are null, so methods that can be called from outside or by events
 * check isPop_ or the pointer first.
 */
#include "game/arena/view/ArenaXMB.hpp"

#include "base/number.hpp"
#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/arena/ArenaManager.hpp"
#include "game/arena/events.hpp"
#include "game/arena/view/ArenaChallengersView.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/quests/TaskController.hpp"
#include "game/rankings/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/SceneIntoEffectManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace korivan {
namespace {

// One tick takes one off counters that are held in seconds, so the two units have to stay in step.
constexpr int kTick = 1000;
constexpr std::size_t kShownReports = 4;
constexpr int kVipFrame = 3;
constexpr int kNoVipFrame = 1;
// The frame ends on the screen's bottom edge: 460 high from 30 down, it would hang 10 below it.
constexpr double kFrameTop = 24;
constexpr double kFrameWidth = 800;
constexpr double kFrameHeight = 456;
constexpr Point kInfoPanel{18, 70};
constexpr Point kRewardPanel{18, 196};
constexpr Point kCards{300, 72};
constexpr double kTitleTop = 26;
constexpr double kCloseRise = 10;
constexpr Point kGuideArrow{200, 270};
constexpr int kPlayerLink = 1;
constexpr const char* kYellow = "<font color='#FFFF00'>{0}</font>";
constexpr const char* kIndent = "        ";

/// A tier of the reward text: its last rank, its gift bag, and the ranks whose gifts bound it.
struct RewardTier {
    int lastRank;
    int giftBag;
    int firstGift;
    int lastGift;
};

// Ordered by lastRank, because rewardText takes the first tier whose limit is not below the rank.
constexpr std::array<RewardTier, 3> kRangeTiers{
    {{10, 28834, 2, 10}, {25, 28833, 11, 25}, {100, 28832, 26, 100}}};
// The fallback for ranks past 100. A giftBag of 0 means that no bag line is written.
constexpr RewardTier kLowestTier{0, 0, 101, 500};

std::string durationText(int seconds) {
    // The helper is given milliseconds: 90 seconds are passed as 90000.
    return DateUtil::getBiaoCNString(static_cast<double>(seconds) * 1000);
}

std::string rewardText(int rank) {
    std::string text = "排名奖励：\n";
    // Rank 1 has exact amounts and its own bag, so it is handled before the tiers, whose first
    // range starts at rank 2.
    if (rank == 1) {
        const ArenaGiftVO gift = ArenaRankingGiftRule::getArenaRankingGift(1);
        return text + kIndent + ArenaManager::getArenaGiftBagInfoWithColorByGoodID(28835) + "\n" + kIndent +
               StringTool::changeTxt("{0}修为\n        {1}绑定铜币\n        {2}灵力", gift.culture,
                                     gift.bindingCopper, gift.lingli);
    }
    // Rank 11 fails the limit 10 and stops at 25, giving bag 28833 and the span from rank 11's
    // gift to rank 25's. Rank 101 passes no limit and keeps the lowest tier.
    RewardTier tier = kLowestTier;
    for (const RewardTier& candidate : kRangeTiers) {
        if (rank <= candidate.lastRank) {
            tier = candidate;
            break;
        }
    }
    if (tier.giftBag != 0) {
        text += kIndent + ArenaManager::getArenaGiftBagInfoWithColorByGoodID(tier.giftBag) + "\n";
    }
    // The amounts are looked up for the two ends of the tier, not for the player's own rank, so
    // everyone in a tier reads the same text.
    const ArenaGiftVO first = ArenaRankingGiftRule::getArenaRankingGift(tier.firstGift);
    const ArenaGiftVO last = ArenaRankingGiftRule::getArenaRankingGift(tier.lastGift);
    return text + kIndent +
           StringTool::changeTxt("{0}-{1}修为\n        {2}-{3}绑定铜币\n        {4}-{5}灵力", first.culture,
                                 last.culture, first.bindingCopper, last.bindingCopper, first.lingli,
                                 last.lingli);
}

/// Markup with line breaks as the text fields take them.
std::string withBreaks(std::string text) {
    std::string out;
    for (const char c : text) {
        // "a\nb" becomes "a<br>b"; all other characters, existing markup included, pass unchanged.
        if (c == '\n') {
            out += "<br>";
        } else {
            out += c;
        }
    }
    return out;
}

// Returns a reference to the manager's own record, so writes made through it, as in tick, outlast
// the closing of the lobby.
PlayerArenaInfoVO& info() {
    return ArenaManager::getInstance().myGameInfo;
}

} // namespace

ArenaXMB::ArenaXMB() {
    setName("arenaLobby");
}

ArenaXMB::~ArenaXMB() = default;

void ArenaXMB::setIsPop(bool shown) {
    if (!shown) {
        // Closing also ends the guide, because its arrow points into this screen.
        endGuide();
        dispose();
        return;
    }
    PopManage::getInstance().removeAllContainer();
    // Set before the filling starts, since layout and onChangeRemianderNumHandler return at once
    // while it is false.
    isPop_ = true;
    // Must precede the calls below: the report, the own figures and the layout write to controls
    // that build creates.
    build();
    bus().addEventListener(EventName::SCREENSIZE_CHANGE, this, &ArenaXMB::layout);
    ownRole().addEventListener(PlayerBaseVo::VIP_CHANGE, this, &ArenaXMB::showVip);
    updataBattleFieldReport();
    DailyTaskController::getInstance().hideDailyTaskView();
    fillOwnInfo();
    challengersView().setData(ArenaManager::getInstance().challengerList);
    // The layer may be absent, and the lobby is not added again if it is already there.
    if (const Ref<Sprite> layer = LayerManager::arenaLayer();
        layer && !layer->contains(Ref<DisplayObject>(this))) {
        layer->addChild(Ref<DisplayObject>(this));
    }
    // The scaling applies to this object, which outlives a closing. dispose leaves the flag set,
    // so a later opening does not scale again.
    if (!scaled_) {
        scaled_ = true;
        AssetManagement::scaleDisPlay(*this);
    }
    // Hidden for the length of the showing, like the buff bar below; dispose brings both back.
    SceneIntoEffectManager::getInstance().visible = false;
    layout();
    ButtomController::setBuffBarVisible(false);
}

void ArenaXMB::build() {
    // Added first so that it lies behind everything that follows.
    placeSymbol(*this, "windowsBg", 0, kFrameTop, kFrameWidth, kFrameHeight);
    art_ = Reflection::createInstance<MovieClip>("arena_mainview");
    addChild(art_);
    const Ref<DisplayObject> moreRanks = art_->child("btn_moreRanks");
    onTap(moreRanks, {this, &ArenaXMB::openMoreRanks});

    // The names here and below have to match the children inside the art clip, odd underscores
    // included.
    info_ = art_->child<DisplayObjectContainer>("_playerInfoPanel");
    name_ = info_->child<TextField>("_name");
    fightLabel_ = info_->child<TextField>("_fightingCapacity");
    streak_ = info_->child<TextField>("_winningstreak");
    rankLabel_ = info_->child<TextField>("__currentRankingTxt");
    vip_ = info_->child<MovieClip>("_vip");
    vip_->stop();
    vip_->gotoAndStop(kNoVipFrame);
    vip_->setMouseEnabled(false);
    // The digits are a separate control set beside the label, so their offset is tied to the width
    // of the label's wording.
    rank_ = place<CustomNumber>(*info_, rankLabel_->x() + 52, rankLabel_->y() - 4, 0, 1, 4);
    rank_->setName("rankNumber");
    fighting_ = place<CustomNumber>(*info_, fightLabel_->x() + 62, fightLabel_->y() - 4, 0, 1, 4);
    fighting_->setName("fightingNumber");

    addButton(*this, "查看前20名", {.x = 70, .y = 412, .width = 110, .name = "rankingButton"},
              {this, [] { bus().dispatchEvent(ArenaEvent::SHOW_UI_ARENA_RANKING); }});
    addButton(*this, "竞技场规则", {.x = 186, .y = 412, .width = 110, .name = "rulesButton"},
              {this, [] { bus().dispatchEvent(ArenaEvent::SHOW_UI_ARENARULEVIEW); }});
    addButton(*this, "领取奖励", {.x = 186, .y = 370, .width = 110, .name = "claimButton"},
              {this, [] { bus().dispatchEvent(ArenaEvent::GET_ARENA_GIFT); }});
    autoFight_ = addCheckBox(
        *this, "自动应战", {20, 452},
        {this, [this] { bus().dispatchEvent(ArenaEvent::CHOSED_AUTOFIGHTING, autoFight_->selected()); }});
    autoFight_->setName("autoFight");
    autoFight_->setWidth(200);

    reward_ = art_->child<DisplayObjectContainer>("__rewardPanel");
    settlement_ = reward_->child<TextField>("__countTimeTxt");
    challenges_ = reward_->child<TextField>("__challengeTimeTxt");
    challenges_->setSelectable(false);
    rewardText_ = reward_->child<TextField>("_myRankingRewardTxt");
    coolDown_ = reward_->child<TextField>("__CDTimeTxt");
    // Both small buttons belong to the reward panel and are placed relative to their text fields,
    // so they move with the panel in layout.
    add_ = addButton(*reward_, "增加",
                     {.x = challenges_->x() + 150,
                      .y = challenges_->y() - 3,
                      .width = 70,
                      .height = 24,
                      .name = "addButton"},
                     {this, &ArenaXMB::buyChallenge});
    clear_ = addButton(*reward_, "清零",
                       {.x = coolDown_->x() + 150,
                        .y = coolDown_->y() - 3,
                        .width = 70,
                        .height = 24,
                        .name = "clearButton"},
                       {this, &ArenaXMB::clearCoolDown});

    reports_ = addHtmlLabel(
        *this, "",
        {.x = 306, .y = 286, .width = 455, .size = 13, .wrap = true, .leading = 3, .name = "reports"},
        {this, &ArenaXMB::onReportLink});
    reports_->setSelectable(false);

    title_ = art_->child("_title");
    close_ = placeSymbol(*this, "pop_btnClose", 0, 0);
    close_->setName("close");
    setCloseButton(close_);
    onTap(close_, {this, [] { bus().dispatchEvent(ArenaEvent::EXIT_ARENA); }});
    // Called for its effect: layout uses challengers_ directly and needs it to exist.
    challengersView();

    if (TaskController::getInstance().isArenaMoreRanksGuide) {
        TaskArrowStatic::getInstance().addArrowGuider(
            kGuideArrow.x, kGuideArrow.y, TaskArrowStatic::kPointsDown, Ref<DisplayObjectContainer>(this));
    }
}

ArenaChallengersView& ArenaXMB::challengersView() {
    // Creates the cards on first use, so a caller gets a valid reference after dispose has cleared
    // the pointer too.
    if (!challengers_) {
        challengers_ = place<ArenaChallengersView>(*this, kCards.x, kCards.y);
    }
    return *challengers_;
}

void ArenaXMB::layout() {
    // The resize event also leads here, and the pointers below are null while the lobby is closed.
    if (!isPop_) {
        return;
    }
    info_->move(kInfoPanel);
    reward_->move(kRewardPanel);
    // Centred by the title's own width: art 200 wide would start at (800 - 200) / 2 = 300.
    title_->move((kFrameWidth - title_->width()) / 2, kTitleTop);
    // The frame is as wide as the screen: the button keeps inside its right edge rather than straddling it.
    close_->move(kFrameWidth - close_->width(), kFrameTop - kCloseRise);
    challengers_->move(kCards);
}

void ArenaXMB::fillOwnInfo() {
    const PlayerArenaInfoVO& own = info();
    showVip();
    name_->setText(ownRole().name());
    fightLabel_->setHtmlText("<font color='#FFFF00'>战力： </font>");
    fighting_->resetNumber(RoleManager::getInstance().roleInfo->fightingValue);
    streak_->setText("连胜： " + number::toText(own.winningStreakNum));
    rankLabel_->setText("排名：");
    rank_->resetNumber(own.ranking);
    autoFight_->setSelected(own.isAutoFight);
    rewardText_->setHtmlText(withBreaks(rewardText(own.ranking)));
    // Shows the remaining time even if it is 0; the claimable wording then comes with the first
    // tick.
    showSettlement(false);
    onChangeRemianderNumHandler();
    showCoolDown();
    TimerManager& timers = TimerManager::getInstance();
    // Removing before adding leaves a single timer that starts with a full second, so the counters
    // do not drop twice per second.
    timers.remove({this, &ArenaXMB::tick});
    timers.add(kTick, {this, &ArenaXMB::tick});
}

void ArenaXMB::showVip() {
    if (vip_) {
        // Any level above 0 uses the same frame; the level itself is not shown here.
        vip_->gotoAndStop(RoleManager::getInstance().roleInfo->vipVo().vipLevel > 0 ? kVipFrame
                                                                                    : kNoVipFrame);
    }
}

void ArenaXMB::showCoolDown() {
    const bool running = info().CDTime > 0;
    coolDown_->setVisible(running);
    clear_->setVisible(running);
    // At 0 the old text stays in the field, unseen, as both the field and its button are hidden.
    if (running) {
        coolDown_->setHtmlText("冷却时间：" + StringTool::changeTxt(kYellow, durationText(info().CDTime)));
    }
}

void ArenaXMB::showSettlement(bool claimable) {
    settlement_->setText(claimable ? std::string("下次结算时间：可领取")
                                   : "下次结算时间：" + durationText(info().getGiftTime));
}

// Relies on dispose to remove the timer, for it uses the controls without checking them.
void ArenaXMB::tick() {
    PlayerArenaInfoVO& own = info();
    // A count of 1 drops to 0 and is still shown for that second; the next tick takes the other
    // branch and hides the field with its button.
    if (own.CDTime > 0) {
        --own.CDTime;
        coolDown_->setHtmlText("冷却时间：" + StringTool::changeTxt(kYellow, durationText(own.CDTime)));
        coolDown_->setVisible(true);
        clear_->setVisible(true);
    } else {
        coolDown_->setVisible(false);
        clear_->setVisible(false);
    }
    // Works the same way: going from 1 to 0 still shows a duration, and the tick after that turns
    // it into the claimable wording.
    if (own.getGiftTime > 0) {
        --own.getGiftTime;
        showSettlement(false);
    } else {
        showSettlement(true);
    }
}

void ArenaXMB::onChangeRemianderNumHandler() {
    if (!isPop_) {
        return;
    }
    challenges_->setHtmlText("挑战次数：" + StringTool::changeTxt(kYellow, info().remainderTime));
}

void ArenaXMB::resetGiftBoxGetTime(int seconds) {
    // Touches only the manager's record, so it works while the lobby is closed.
    info().getGiftTime = seconds;
}

void ArenaXMB::updataBattleFieldReport() {
    if (!reports_) {
        return;
    }
    std::string html;
    const std::vector<std::string>& lines = ArenaManager::getInstance().battlefieldReportList;
    // Takes the first four entries in list order. The minimum covers shorter lists, and an empty
    // one clears the field. The lines go in as markup, so links in them reach onReportLink.
    for (std::size_t index = 0; index < std::min(lines.size(), kShownReports); ++index) {
        html += lines[index] + "<br>";
    }
    reports_->setHtmlText(html);
}

void ArenaXMB::onReportLink(const TextEvent& event) {
    const std::size_t bar = event.text.find('|');
    // "1|123" opens player 123. A link without a bar, or with another number before it, is
    // ignored.
    if (bar == std::string::npos || number::parseInt(event.text.substr(0, bar)) != kPlayerLink) {
        return;
    }
    bus().dispatchEvent(EventName::SHOW_OTHER_PLAYER, number::parseInt(event.text.substr(bar + 1)));
}

void ArenaXMB::openMoreRanks() {
    bus().dispatchEvent(EventName::SHOW_UI_RANK, std::nullopt);
    // Following the button is what the arrow asks for, so the guide ends here too.
    endGuide();
}

void ArenaXMB::clearCoolDown() {
    // The chosen challenger is dropped even when there is nothing to clear and the method stops at
    // the message.
    ArenaManager::getInstance().choseChallenger.reset();
    if (info().CDTime <= 0) {
        Message::show("冷却时间已经为0");
        return;
    }
    // Only sends the request; CDTime is not changed here, and the countdown goes on until someone
    // else resets it.
    bus().dispatchEvent(ArenaEvent::CHANGE_CDTIME);
}

void ArenaXMB::buyChallenge() {
    ArenaManager::getInstance().choseChallenger.reset();
    bus().dispatchEvent(ArenaEvent::CHANGE_REMAINDER_NUM);
}

void ArenaXMB::endGuide() {
    TaskController& quests = TaskController::getInstance();
    // The flag guards the arrow's removal, so the second call, at closing after the button was
    // used, does nothing.
    if (quests.isArenaMoreRanksGuide) {
        quests.isArenaMoreRanksGuide = false;
        TaskArrowStatic::getInstance().removeArrow();
    }
}

void ArenaXMB::dispose() {
    // Cleared first so that the guarded methods already return early during the teardown.
    isPop_ = false;
    removeChildren();
    bus().removeEventListener(EventName::SCREENSIZE_CHANGE, this, &ArenaXMB::layout);
    ownRole().removeEventListener(PlayerBaseVo::VIP_CHANGE, this, &ArenaXMB::showVip);
    if (TimerManager* const timers = TimerManager::existing()) {
        timers->remove({this, &ArenaXMB::tick});
    }
    removeFromParent();
    if (SceneIntoEffectManager* const banners = SceneIntoEffectManager::existing()) {
        banners->visible = true;
    }
    ButtomController::setBuffBarVisible(true);
    // The list holds copies of the references; the members themselves are cleared further down, as
    // with the two buttons.
    for (const Ref<CustomNumber>& digits : {rank_, fighting_}) {
        if (digits) {
            digits->dispose();
        }
    }
    // Needed before the pointer is dropped: the cards view removes its bus listener and its flip
    // timer only in its own dispose.
    if (challengers_) {
        challengers_->dispose();
    }
    if (reports_) {
        reports_->dispose();
    }
    for (const Ref<CustomButton>& button : {add_, clear_}) {
        if (button) {
            button->dispose();
        }
    }
    // Every control pointer is cleared, since the next opening builds new ones and the null checks
    // elsewhere depend on it.
    art_ = nullptr;
    info_ = nullptr;
    reward_ = nullptr;
    vip_ = nullptr;
    name_ = fightLabel_ = streak_ = rankLabel_ = settlement_ = challenges_ = rewardText_ = coolDown_ =
        nullptr;
    rank_ = fighting_ = nullptr;
    add_ = clear_ = nullptr;
    autoFight_ = nullptr;
    reports_ = nullptr;
    close_ = title_ = nullptr;
    challengers_ = nullptr;
}

} // namespace korivan
