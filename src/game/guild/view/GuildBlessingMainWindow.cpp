/*
 * Shows the state of a daily mission and sends the player's commands for it. ReceiveMissionData is
 * the main entry: it sets luck and buttons at once, then fills in the mission, the wait and the
 * history. A refresh announced by StarReflashCoolDown covers the window for five seconds, and
 * state arriving meanwhile is held back until tickRefresh replays it. Two one-second timers run
 * apart from each other: tickWait for the minutes until the next own refresh, and tickRefresh for
 * the short cover. The members' luck arrives separately and is shared with a second window made on
 * demand.
 */
#include "game/guild/view/GuildBlessingMainWindow.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "game/actors/CountdownProgressBar.hpp"
#include "game/guild/GuildBlessingMissionManager.hpp"
#include "game/guild/guildMissionLuck.hpp"
#include "game/guild/view/GuildMembersLuck.hpp"
#include "game/guild/view/GuildMissionLuckStar.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/effects/FlashEffect.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "net/send.hpp"
#include "platform/Clock.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <cmath>

namespace korivan {
namespace {

constexpr Point kSize{600, 450};
constexpr double kLeft = 14;
constexpr double kLeftWidth = 286;
constexpr double kRight = 308;
constexpr double kRightWidth = 278;
constexpr double kValueX = 104;
constexpr double kMemberRowHeight = 25;
constexpr double kHistoryRowHeight = 40;
constexpr unsigned kScrollSkin = 3;
constexpr int kBonusItem = 28813;
// Sets both the length of the progress bar and the number of ticks in tickRefresh, so the bar and
// the cover end together.
constexpr int kRefreshSeconds = 5;
// Milliseconds, used as the timers' interval and to turn the clock's reading into seconds.
constexpr int kSecond = 1000;
constexpr int kGlowTime = 5000;

constexpr char kMissionHint[] =
    "每天需要先领取任务显示任务名称，自己每15分钟可刷新一次任务内容，刷新到自己喜欢的任务需要先"
    "接受任务才能完成获得奖励";
constexpr char kLuckHint[] =
    "每天随机获得自己的运势，运势不可被刷新，运势星级越高帮人刷出好任务颜色和奖励的几率越大，可找"
    "运势好的帮派成员帮忙刷新任务运势";

// These captions are also the prefixes of the filled-in lines: showBareLabels writes them alone,
// and showMission writes them again with a value behind.
constexpr char kProbability[] = "概率：";
constexpr char kExperience[] = "经验奖励：";
constexpr char kWakan[] = "灵力奖励   ：";
constexpr char kContribution[] = "帮派贡献：";
constexpr char kFubenLing[] = "副本令   ：";
constexpr char kGildExperience[] = "帮派经验   ：";

// The values of e_missionStat as they arrive, so the numbers must not be changed. showButtons
// picks the buttons by them.
enum MissionStat { kNone = 0, kGot = 1, kAccepted = 2, kCompleted = 3 };

/// The reward row of a level: the bracket that begins at the 5 at or below it.
int rewardLevelOf(int level) {
    // Level 27 gives 25, and level 23 falls back to 15. Levels below 5 give -5, and showMission
    // copes with a level that has no row.
    const int tens = level / 10;
    return level % 10 < 5 ? (tens - 1) * 10 + 5 : tens * 10 + 5;
}

std::string timesText(int times) {
    return fmt::format("{}/1", times);
}

} // namespace

GuildBlessingMainWindow::GuildBlessingMainWindow() {
    setName("guildBlessingWindow");
    setSize(kSize.x, kSize.y);
    setImageTitle("guildBlessingTitle");
    buildMission();
    buildButtons();
    buildMembers();
    buildHistory();
    buildOverlay();
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

// Defined here, where the classes that the header only declares are complete.
GuildBlessingMainWindow::~GuildBlessingMainWindow() = default;

void GuildBlessingMainWindow::buildMission() {
    placeSymbol(*this, "commonBg1", kLeft, 10, kLeftWidth, 300);
    const auto hinted = [this](std::string_view symbol, double y, const char* hint) {
        const auto label = placeSymbol<InteractiveObject>(*this, symbol, kLeft + 8, y);
        make<TipHelps>()->setToolTips(label, hint);
    };
    hinted("todaysMission", 18, kMissionHint);
    todaysMission_ =
        addLabel(*this, "", {.x = kValueX, .y = 18, .size = 15, .bold = true, .name = "todaysMission"});
    placeSymbol(*this, "missionTimes", kLeft + 8, 44);
    missionTimes_ = addLabel(*this, "", {.x = kValueX, .y = 44, .size = 15, .name = "missionTimes"});
    hinted("todayLuckImg", 70, kLuckHint);
    luck_ = place<GuildMissionLuckStar>(*this, kValueX, 72, 1);
    luck_->setName("luck");

    placeSymbol(*this, "missionDetail", kLeft + 8, 98);
    missionDetail_ = addHtmlLabel(*this, "",
                                  {.x = kLeft + 12,
                                   .y = 122,
                                   .width = kLeftWidth - 24,
                                   .size = 14,
                                   .color = 0xFFF6C8,
                                   .wrap = true,
                                   .name = "missionDetail"});
    addLabel(*this, "有几率获得", {.x = kLeft + 12, .y = 162, .size = 14});
    placeSymbol(*this, "grideBg", kLeft + 92, 152);
    place<AwardItem>(*this, kLeft + 94, 154)->setData(kBonusItem, 1);
    // Keeps its caption in front, because showMission replaces the whole text and not just the
    // value.
    probability_ =
        addHtmlLabel(*this, kProbability, {.x = kLeft + 142, .y = 162, .size = 14, .name = "probability"});

    placeSymbol(*this, "missionReward", kLeft + 8, 198);
    const auto reward = [this](double x, double y, std::string_view name) {
        return addLabel(*this, "",
                        {.x = x, .y = y, .size = 14, .color = 0xFFE38A, .name = std::string(name)});
    };
    experience_ = reward(kLeft + 12, 224, "experience");
    wakan_ = reward(kLeft + 150, 224, "wakan");
    contribution_ = reward(kLeft + 12, 248, "contribution");
    gildExperience_ = reward(kLeft + 150, 248, "gildExperience");
    fubenLing_ = reward(kLeft + 12, 272, "fubenLing");
    // Writes to six labels, so it must follow the creation of all of them.
    showBareLabels();
}

void GuildBlessingMainWindow::buildButtons() {
    placeSymbol(*this, "commonBg1", kLeft, 318, kLeftWidth, 112);
    // Makes a button that sends a bare command, then takes it off the window again. The Ref member
    // keeps it alive until showButtons adds it for a fitting state.
    const auto button = [this](std::string label, double x, std::string name, int command) {
        const auto made =
            addButton(*this, std::move(label), {.x = x, .y = 330, .width = 110, .name = std::move(name)},
                      {this, [command] { send(command); }});
        made->removeFromParent();
        return made;
    };
    // The buttons share two places, at kLeft + 24 and kLeft + 150. Buttons in the same place must
    // therefore never be shown for the same state.
    getMission_ = button("获取任务", kLeft + 24, "getMission", 40067);
    reflashMission_ = button("刷新任务", kLeft + 24, "reflashMission", 40068);
    // Accepting fixes the mission's content, as the question tells the player, so the command goes
    // out only from the confirming callback.
    acceptMission_ = addButton(
        *this, "接受任务", {.x = kLeft + 150, .y = 330, .width = 110, .name = "acceptMission"},
        {this, [this] {
             Alert::show("接受任务后，将不能改变任务内容，确定接受任务？", "请确认", Alert::kQuestion,
                         Callback<>(this, [] { send(40069); }), {}, "确定", "取消");
         }});
    acceptMission_->removeFromParent();
    getRewards_ = button("领取奖励", kLeft + 150, "getRewards", 40077);
    giveUpMission_ = addButton(
        *this, "放弃任务", {.x = kLeft + 150, .y = 330, .width = 110, .name = "giveUpMission"},
        {this, [this] {
             Alert::show("确定要放弃任务？放弃任务后将要重新获取任务。放弃任务不会消耗任务次数", "请确认",
                         Alert::kQuestion, Callback<>(this, [] { send(40070); }), {}, "确定", "取消");
         }});
    giveUpMission_->removeFromParent();

    reflashLimitTime_ = addLabel(
        *this, "", {.x = kLeft + 12, .y = 390, .size = 14, .color = 0xFFFF00, .name = "reflashLimitTime"});
    ybReflash_ = placeSymbol(*this, "ybReflash", kLeft + 232, 384);
    ybReflash_->setName("ybReflash");
    onTap(ybReflash_, {this, &GuildBlessingMainWindow::askToClearWait});
    // Hidden until tickWait finds a wait that can be cleared.
    ybReflash_->setVisible(false);
}

void GuildBlessingMainWindow::buildMembers() {
    placeSymbol(*this, "commonBg1", kRight, 10, kRightWidth, 200);
    placeSymbol(*this, "otherMemberLuck", kRight + 8, 16);
    otherMembersLuckList_ = make<CustomVScrollPane>(kRightWidth - 16, 128, kScrollSkin);
    otherMembersLuckList_->setName("otherMembersLuckList");
    otherMembersLuckList_->move(kRight + 8, 40);
    otherMembersLuckList_->setContent(make<ScrollPaneContent>());
    otherMembersLuckList_->addedStageWheelEventListener();
    addChild(otherMembersLuckList_);
    addButton(*this, "帮人刷新任务",
              {.x = kRight + 70, .y = 172, .width = 140, .height = 32, .name = "helpOthersReflash"},
              {this, &GuildBlessingMainWindow::ShowOtherMembersLuckWindow});
}

void GuildBlessingMainWindow::buildHistory() {
    placeSymbol(*this, "commonBg1", kRight, 218, kRightWidth, 212);
    placeSymbol(*this, "reflashStat", kRight + 8, 224);
    reflashHistoryList_ = make<CustomVScrollPane>(kRightWidth - 16, 140, kScrollSkin);
    reflashHistoryList_->setName("reflashHistoryList");
    reflashHistoryList_->move(kRight + 8, 248);
    reflashHistoryList_->setContent(make<ScrollPaneContent>());
    reflashHistoryList_->addedStageWheelEventListener();
    addChild(reflashHistoryList_);
    addButton(*this, "找人帮忙刷新任务",
              {.x = kRight + 60, .y = 392, .width = 160, .height = 32, .name = "findOtherHelpMeReflash"},
              {this, &GuildBlessingMainWindow::ShowOtherMembersLuckWindow});
}

// Builds the cover without adding it to the window. It has the window's full size, and
// StarReflashCoolDown and showButtons put it on top when a refresh is running.
void GuildBlessingMainWindow::buildOverlay() {
    blackSprite_ = make<Sprite>();
    blackSprite_->setName("refreshing");
    blackSprite_->graphics().beginFill(0x000000, 0.6).drawRect(0, 0, kSize.x, kSize.y).endFill();
    countDownBar_ = blackSprite_->add<CountdownProgressBar>("正在刷新", kRefreshSeconds);
    countDownBar_->move((kSize.x - countDownBar_->width()) / 2, kSize.y / 2);
}

// The state

void GuildBlessingMainWindow::ReceiveMissionData(const SCMD40066& state) {
    // Luck and buttons follow every state at once, even while the cover is up. Only the mission's
    // details below are held back.
    luck_->SetStar(state.d_todayLuck);
    showButtons(state.e_missionStat);
    // Without a mission the old texts are cleared and nothing else is read from the state. This
    // comes before the test for a running refresh, so such a state is never held back.
    if (state.e_missionStat == kNone) {
        todaysMission_->setText("");
        missionDetail_->setHtmlText("");
        showBareLabels();
        return;
    }
    // The new mission must not show before the countdown ends. A later state replaces the one kept
    // here, so only the newest is replayed by tickRefresh.
    if (reflashCooldown_ > 0) {
        scmdTmp_ = state;
        return;
    }
    showMission(state);
    // Turns the seconds left into a starting time that remaining can count from. With 200 seconds
    // left, the start is set 700 seconds back, and 900 - 700 gives 200 again. From then on the
    // clock alone drives the wait.
    lastReflashTime_ = nowSeconds() - coolDownTime * 60 + state.f_reflashLimit;
    StarCountDown();
    showHistory(state);
}

void GuildBlessingMainWindow::showButtons(int missionStat) {
    // All five come off first, so no button of the former state is left behind. A state outside
    // the four known ones ends up with none.
    for (const Ref<CustomButton>& button :
         {getMission_, reflashMission_, acceptMission_, getRewards_, giveUpMission_}) {
        button->removeFromParent();
    }
    for (const Ref<CustomButton>& button : {getMission_, reflashMission_, acceptMission_, giveUpMission_}) {
        button->setEnabled(true);
    }
    // Adding a child puts it above those already there, which is why the cover has to be raised
    // again at the end of this method.
    const auto show = [this](const Ref<CustomButton>& button, bool enabled) {
        addChild(button);
        button->setEnabled(enabled);
    };
    switch (missionStat) {
    case kNone:
        show(getMission_, true);
        show(acceptMission_, false);
        break;
    case kGot:
        show(reflashMission_, true);
        show(acceptMission_, true);
        highlight(acceptMission_);
        break;
    case kAccepted:
        show(reflashMission_, false);
        show(giveUpMission_, true);
        break;
    case kCompleted:
        // The first button is shown only as disabled, since the finished mission's reward is to be
        // collected before a new one is fetched.
        show(getMission_, false);
        show(getRewards_, true);
        highlight(getRewards_);
        break;
    default: break;
    }
    // The buttons just added would otherwise lie above the cover and could be pressed during a
    // refresh.
    if (reflashCooldown_ > 0) {
        addChild(blackSprite_);
    }
}

void GuildBlessingMainWindow::highlight(const Ref<CustomButton>& button) {
    buttonGlow_.beginGlow(button);
    // Ends the glow after 5000 milliseconds. The same callback is named in endGlow to take the
    // timer off again, so the two must stay identical.
    TimerManager::getInstance().add(kGlowTime, {this, &GuildBlessingMainWindow::endGlow});
}

void GuildBlessingMainWindow::endGlow() {
    buttonGlow_.endGlow();
    TimerManager::getInstance().remove({this, &GuildBlessingMainWindow::endGlow});
}

void GuildBlessingMainWindow::showBareLabels() {
    probability_->setHtmlText(kProbability);
    experience_->setText(kExperience);
    wakan_->setText(kWakan);
    contribution_->setText(kContribution);
    fubenLing_->setText(kFubenLing);
    gildExperience_->setText(kGildExperience);
}

void GuildBlessingMainWindow::showMission(const SCMD40066& state) {
    const GuildBlessingMissionManager& missions = GuildBlessingMissionManager::getInstance();
    const GuildBlessingMissionVo& mission = missions.GetMission(state.a_id);
    const int grade = state.b_missionLuck;
    // The name is escaped because it stands inside a font tag. The detail below is passed on as
    // markup.
    todaysMission_->setHtmlText(fmt::format("<font color='{}'>{}</font>", GuildMissionLuck::GetColor(grade),
                                            text::escapeMarkup(mission.name)));
    missionDetail_->setHtmlText(mission.detail);
    missionTimes_->setText(timesText(state.c_missionTimes));
    // Clears the values of the former mission first, so that they do not linger when the level has
    // no reward row.
    showBareLabels();
    probability_->setHtmlText(kProbability + GuildMissionLuck::GetRateName(grade));

    const int level = ownRole().lev();
    // The row is looked up by bracket, while the count of 副本令 further down uses the exact level.
    const GuildBlessingReguardVo* const row = missions.GetReguards(rewardLevelOf(level));
    if (row == nullptr) {
        return;
    }
    // Scales an amount by the mission's colour grade: "1200" at grade 3 becomes 3600. The product
    // is formed as a double, so a large amount cannot overflow an int. Contribution and guild
    // experience are shown from the row without this factor.
    const auto times = [grade](const std::string& amount) {
        return number::toText(static_cast<double>(number::parseInt(amount)) * grade);
    };
    experience_->setText(kExperience + times(row->experience));
    wakan_->setText(kWakan + times(row->wakan));
    contribution_->setText(kContribution + row->contribution);
    fubenLing_->setText(kFubenLing + std::to_string(GuildBlessingMissionManager::getFubenLingNum(level)));
    gildExperience_->setText(kGildExperience + row->gildExperience);
}

void GuildBlessingMainWindow::showHistory(const SCMD40066& state) {
    // The history is rebuilt from the full list in each state, so entries are never added twice.
    reflashHistoryList_->content()->clear();
    const std::string& ownName = ownRole().name();
    const GuildBlessingMissionManager& missions = GuildBlessingMissionManager::getInstance();
    for (const GuildMissionReflashHistory& entry : state.g_reflashHistory) {
        // The player's own refreshes read 您 in place of the name. Other names are escaped because
        // the line is shown as markup.
        const std::string who = entry.a_otherName == ownName ? "您" : text::escapeMarkup(entry.a_otherName);
        const std::string html =
            StringTool::changeTxt("{0}（运势：{1}）把您的任务刷新成：<font color='{2}'>[{3}]</font>", who,
                                  GuildMissionLuck::GetLuckName(entry.b_otherLuck),
                                  GuildMissionLuck::GetColor(entry.c_yourNewMissionColor),
                                  text::escapeMarkup(missions.GetMission(entry.d_yourNewMissionID).name));
        const auto row = make<Sprite>();
        addHtmlLabel(*row, html, {.x = 2, .y = 2, .width = kRightWidth - 34, .size = 13, .wrap = true});
        // A fully transparent rectangle gives a row with little text the same extent, 248 by 40,
        // as the others.
        row->graphics().beginFill(0, 0).drawRect(0, 0, kRightWidth - 30, kHistoryRowHeight).endFill();
        reflashHistoryList_->content()->addRow(row);
    }
    reflashHistoryList_->update();
}

void GuildBlessingMainWindow::SetMemberLuckData(const SCMD40072& list) {
    otherMembersLuckList_->content()->clear();
    for (const MemberLuckItem& member : list.b_allMemberLuck) {
        const auto row = make<Sprite>();
        placeSymbol(*row, "blessingMemberRowBg", 0, 0, kRightWidth - 30, kMemberRowHeight - 2);
        addHtmlLabel(*row, text::escapeMarkup(member.b_name), {.x = 8, .y = 2, .size = 14});
        row->add<GuildMissionLuckStar>(member.e_luck)->move(140, 4);
        otherMembersLuckList_->content()->addRow(row, 2);
    }
    otherMembersLuckList_->update();
    // The separate window gets the same list, but only if it has been opened before; this call
    // does not create it.
    if (membersLuck_) {
        membersLuck_->GetAllData(list);
    }
}

// The waits

double GuildBlessingMainWindow::nowSeconds() const {
    return static_cast<double>(Clock::getInstance().now()) / kSecond;
}

double GuildBlessingMainWindow::remaining() const {
    // Falls below zero once the 900 seconds are over, so callers have to handle negative values.
    return coolDownTime * 60 - (nowSeconds() - lastReflashTime_);
}

void GuildBlessingMainWindow::StarCountDown() {
    TimerManager::getInstance().add(kSecond, {this, &GuildBlessingMainWindow::tickWait});
}

std::string GuildBlessingMainWindow::reflashLimitText() const {
    const double left = remaining();
    // Less than one second counts as over, and the empty text is the sign for tickWait to stop.
    // 754.3 seconds left give 12 minutes and 34 seconds.
    if (left < 1) {
        return "";
    }
    const int minutes = static_cast<int>(left / 60);
    const int seconds = static_cast<int>(left - minutes * 60.0);
    return fmt::format("下次刷新剩余时间： {:02} : {:02}", minutes, seconds);
}

int GuildBlessingMainWindow::clearWaitPrice() const {
    // A wait already over is treated as zero and costs nothing.
    const double left = std::max(remaining(), 0.0);
    int minutes = static_cast<int>(left / 60);
    const int seconds = static_cast<int>(left - minutes * 60.0);
    // A begun minute counts as a full one: 754 seconds are 12 minutes and 34 seconds, hence 13
    // minutes and 6500 copper. A rest below one second is cut off first, so 720.4 seconds cost
    // 6000.
    if (seconds > 0) {
        ++minutes;
    }
    return minutes * kCopperAMinute;
}

void GuildBlessingMainWindow::tickWait() {
    const std::string wait = reflashLimitText();
    reflashLimitTime_->setText(wait);
    // The shortcut is visible just as long as the text is, so it cannot be tapped without a wait.
    ybReflash_->setVisible(!wait.empty());
    if (wait.empty()) {
        TimerManager::getInstance().remove({this, &GuildBlessingMainWindow::tickWait});
    }
}

void GuildBlessingMainWindow::askToClearWait() {
    // The price is worked out when the question opens and is not sent along; command 40078 goes
    // out without an amount.
    Alert::show(StringTool::changeTxt("确定消耗{0}铜币清除冷却时间？", clearWaitPrice()), "铜币刷新确认",
                Alert::kQuestion, Callback<>(this, [] { send(40078); }), {}, "确定", "取消");
}

void GuildBlessingMainWindow::StarReflashCoolDown(int newMissionID, int newMissionColor) {
    // Kept for the message that tickRefresh shows at the end, independent of whether a new state
    // arrives in the meantime.
    newMissionID_ = newMissionID;
    newMissionColor_ = newMissionColor;
    addChild(blackSprite_);
    countDownBar_->run();
    // From here ReceiveMissionData holds states back and showButtons keeps the cover on top, until
    // tickRefresh sets this to 0.
    reflashCooldown_ = kRefreshSeconds;
    TimerManager::getInstance().add(kSecond, {this, &GuildBlessingMainWindow::tickRefresh});
}

void GuildBlessingMainWindow::tickRefresh() {
    // Starting at 5, four ticks leave 4, 3, 2 and 1 and return here; the fifth reaches 0 and
    // finishes the refresh.
    if (--reflashCooldown_ >= 1) {
        return;
    }
    // Must be 0 before the replay below, or ReceiveMissionData would store the state again and not
    // show it.
    reflashCooldown_ = 0;
    TimerManager::getInstance().remove({this, &GuildBlessingMainWindow::tickRefresh});
    const GuildBlessingMissionVo& mission =
        GuildBlessingMissionManager::getInstance().GetMission(newMissionID_);
    Alert::show(StringTool::changeTxt("新任务名称：<font color='{0}'>{1}</font>\n任务描述：{2}",
                                      GuildMissionLuck::GetColor(newMissionColor_),
                                      text::escapeMarkup(mission.name), mission.detail));
    countDownBar_->stop();
    if (scmdTmp_) {
        // Copied before the reset, since a reference into the optional would not survive it.
        const SCMD40066 kept = *scmdTmp_;
        scmdTmp_.reset();
        ReceiveMissionData(kept);
    }
    blackSprite_->removeFromParent();
}

void GuildBlessingMainWindow::CleanUpData() {
    todaysMission_->setText("");
    missionDetail_->setHtmlText("");
    showBareLabels();
    // Puts the start a full 900 seconds back, so remaining is 0 and the next tickWait clears the
    // text, hides the shortcut and removes its timer.
    lastReflashTime_ = nowSeconds() - coolDownTime * 60;
}

// The members' luck

const Ref<GuildMembersLuck>& GuildBlessingMainWindow::OtherMembersLuckWindow() {
    return madeOnce(membersLuck_);
}

void GuildBlessingMainWindow::ShowOtherMembersLuckWindow() {
    send(40072);
    // Makes the window if needed, so that SetMemberLuckData has somewhere to pass the requested
    // list on to.
    OtherMembersLuckWindow()->setIsPop(true);
}

} // namespace korivan
