/*
 * Builds the guild window, fills its overview and management pages and keeps them in step with the
 * guild records passed in. The constructor makes six page sprites, and showPage reveals one at a
 * time, whether a tab or one of the two buttons beside the tabs chose it. Taps raise events on the
 * bus; results come back through the update and unlock methods, which write straight into the
 * widgets. Later code reads the funds, the chief's name and the picked rows back from those
 * widgets. validPermission sets the controls by post, and updateInfo runs the level-up countdown
 * through _timer and _lastTime.
 */
#include "game/guild/view/GuildView.hpp"

#include "base/number.hpp"
#include "core/DateUtil.hpp"
#include "game/friends/SocialTabs.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/LogListCellRenderer.hpp"
#include "game/guild/view/MemberListCellRenderer.hpp"
#include "game/guild/view/RequesitionListCellRenderer.hpp"
#include "game/role/ownRole.hpp"
#include "platform/Timer.hpp"
#include "ui/controls/TextArea.hpp"
#include "ui/messages/Message.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <cstdint>

namespace korivan {
namespace {

constexpr std::uint32_t kCaption = 0x00CC33;
constexpr std::uint32_t kHeader = 0x00FF00;
constexpr double kButtonWidth = 90;
constexpr double kButtonHeight = 34;
constexpr const char* kShownPageLook = "Button_OverSkin24";

/// A green caption and the box of its value.
Ref<CustomTextfield> addField(Sprite& page, std::string_view caption, double x, double y) {
    addLabel(page, caption, {.x = x, .y = y + 4, .size = 15, .color = kCaption});
    placeSymbol(page, "commonTxtBg1", x + 48, y, 160, 28);
    // Only the value label is returned, since caption and box never change. With x = 10 the box
    // spans 58 to 218 and the text 60 to 216, so the next column at 240 starts 22 further on; the
    // third, at 470, ends at 678, inside the page width of 708.
    return addLabel(page, "",
                    {.x = x + 50, .y = y + 3, .width = 156, .size = 15, .align = TextAlign::Center});
}

// For events that carry no data; those with a payload go to the bus directly.
void announce(const Event<>& event) {
    bus().dispatchEvent(event);
}

} // namespace

GuildView::GuildView() : _tab(make<CustomTabBar>(0, 2, 10, false)) {
    setName("guildView");
    setSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    setImageTitle("GuildViewTitle");
    _menu = place<SocialTabs>(*this, 6, 6, *this, std::vector{SocialTabs::kGuild},
                              Callback<int>(this, [](int) {}));
    addChild(_tab);
    _tab->move(kPageX, 6);
    _tab->setNewTab({{"查看", 120, 36}, {"成员管理", 120, 36}, {"帮派技能", 120, 36}, {"奖励分配", 120, 36}});
    // The merge and other-guilds pages have no tab of their own: two buttons beside the tabs turn to them.
    mergePage_ =
        addButton(*this, "帮派合并",
                  {.x = 574, .y = 7, .width = 90, .height = kButtonHeight, .name = "mergePageButton"},
                  {this, [this] { _tab->setIndex(kMerge); }});
    otherGuildsPage_ =
        addButton(*this, "其他帮派",
                  {.x = 670, .y = 7, .width = 90, .height = kButtonHeight, .name = "otherGuildsPageButton"},
                  {this, [this] { _tab->setIndex(kOtherGuilds); }});
    placeSymbol(*this, "commonBg1", kPageX, kPageY - 4, kPageWidth, kPageHeight + 2);
    // showPage walks this whole array and dereferences each entry, so every page must exist before
    // the first tab change, including those that get no content here.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i] = place<Sprite>(*this, kPageX, kPageY);
        pages_[i]->setName("guildPage" + number::toText(static_cast<int>(i)));
        pages_[i]->setVisible(false);
    }
    buildOverview(*pages_[kOverview]);
    buildManagement(*pages_[kManagement]);
    // Registered after both pages are built and before the setIndex below, so that the first
    // choice of a page already reaches showPage.
    _tab->addEventListener(CustomTabBar::TAB_CHANGE, this, &GuildView::showPage);
    // A changed guild name gets here without a full updateInfo. The handler writes to name_, which
    // exists only once buildOverview has run.
    ownRole().addEventListener(PlayerBaseVo::BANGNAME_CHANGE, this,
                               [this] { name_->setText(ownRole().bangName()); });
    // Touches buttons of both built pages, so it cannot move above buildOverview or
    // buildManagement.
    validPermission();
    _tab->setIndex(kManagement);
}

// The timer's tick handler is bound to this window and writes to experience_, so it must not go on
// ticking once the window is gone. _timer is null when no countdown is set up.
GuildView::~GuildView() {
    if (_timer) {
        _timer->stop();
    }
}

void GuildView::buildOverview(Sprite& page) {
    name_ = addField(page, "帮派:", 10, 8);
    level_ = addField(page, "等级:", 240, 8);
    experience_ = addField(page, "经验:", 470, 8);
    members_ = addField(page, "人数:", 10, 42);
    chief_ = addField(page, "帮主:", 240, 42);
    money_ = addField(page, "资金:", 470, 42);
    experience_->setName("guildExperience");
    money_->setName("guildFunds");

    const Ref<DisplayObject> noticeHeading = placeSymbol(page, "GuildNoticeBarBg", 10, 78, 300, 24);
    noticeHeading->setName("noticeHeading");
    Message::readsAsWords(noticeHeading);
    notice_ = place<TextArea>(page, 10, 104);
    notice_->setName("guildNotice");
    notice_->setSize(300, 150);
    notice_->setTextFormat({.font = "宋体", .size = 15, .color = 0xFFFFFF, .align = TextAlign::Left});

    // The handler keeps its own copy of act because it is called long after this function has
    // returned. page is captured by reference only for the calls made below.
    const auto button = [&page, this](const char* label, double y, const char* name, const Callback<>& act) {
        return addButton(page, label,
                         {.x = 318, .y = y, .width = kButtonWidth, .height = kButtonHeight, .name = name},
                         {this, [act] { act(); }});
    };
    upgrade_ = button("升级", 104, "upgradeButton", {this, [] { announce(EventName::GUILD_LEVEL_UP); }});
    donate_ =
        button("捐献", 144, "donateButton", {this, [] { announce(EventName::GUILD_RISE_DONATE_VIEW); }});
    // The button locks itself before the event goes out. In the other order, an
    // unlockTransferButton called during the dispatch would be undone by the late disabling. It
    // stays locked until that method or a new window enables it.
    backHome_ = button("回帮", 184, "backHomeButton", {this, [this] {
                                                           backHome_->setEnabled(false);
                                                           announce(EventName::GUILD_BACK_TO_GUILD);
                                                       }});
    // The notice is read at the moment of the tap, so the event carries the player's edits and not
    // the text last set by updateInfo.
    saveNotice_ =
        button("修改公告", 224, "saveNoticeButton",
               {this, [this] { bus().dispatchEvent(EventName::GUILD_MODIFY_NOTICE, notice_->text()); }});
    // Left empty here. At 400 x 110 its content ends at x = 410 and y = 372, just short of the
    // applications column at 420 and the page's lower edge at 376.
    welfareBox_ = place<Sprite>(page, 10, 262);
    welfareBox_->setName("welfareBox");

    const Ref<DisplayObject> requestsHeading = placeSymbol(page, "RequestingListBarBg", 420, 78, 275, 24);
    requestsHeading->setName("requestsHeading");
    Message::readsAsWords(requestsHeading);
    selectAll_ =
        addButton(page, "全选", {.x = 612, .y = 106, .width = 80, .height = 30, .name = "selectAllButton"},
                  {this, &GuildView::selectAll});
    applications_ = place<CustomList>(page, 420, 140);
    applications_->setName("applicationList");
    applications_->setCellRenderer<RequesitionListCellRenderer>();
    applications_->setRowHeight(RequesitionListCellRenderer::kHeight);
    applications_->setSize(RequesitionListCellRenderer::kWidth + 10, 180);
    applications_->setAllowMultipleSelection(true);
    approve_ = addButton(
        page, "批准",
        {.x = 440, .y = 330, .width = kButtonWidth, .height = kButtonHeight, .name = "approveButton"},
        {this, [this] { answerApplications(true); }});
    reject_ = addButton(
        page, "拒绝",
        {.x = 580, .y = 330, .width = kButtonWidth, .height = kButtonHeight, .name = "rejectButton"},
        {this, [this] { answerApplications(false); }});
}

void GuildView::buildManagement(Sprite& page) {
    double x = 10;
    const char* heads[] = {"名字", "等级", "职业", "职务", "帮派贡献", "捐献资金", "最后登录时间"};
    // Headings take their widths from the row renderer, and both start at x = 10, so they stay
    // above their columns. kColumns needs an entry for each of the seven headings, in the same
    // order.
    for (std::size_t i = 0; i < std::size(heads); ++i) {
        const double width = MemberListCellRenderer::kColumns[i];
        addLabel(page, heads[i],
                 {.x = x, .y = 4, .width = width, .size = 14, .color = kHeader, .align = TextAlign::Center});
        x += width;
    }
    memberList_ = place<CustomList>(page, 10, 26);
    memberList_->setName("memberList");
    memberList_->setCellRenderer<MemberListCellRenderer>();
    memberList_->setRowHeight(MemberListCellRenderer::kHeight);
    memberList_->setSize(MemberListCellRenderer::kWidth + 12, 214);
    warehouse_ = placeSymbol(page, "GuildWareHouseButton", 530, 200);
    warehouse_->setName("warehouseButton");
    warehouse_->setVisible(false);
    onTap(warehouse_, {this, [] { announce(EventName::GUILD_RISE_WAREHOUSE); }});

    Message::readsAsWords(placeSymbol(page, "GuildLogBarBg", 10, 246, 587, 24));
    log_ = place<CustomList>(page, 10, 272);
    log_->setName("guildLog");
    log_->setCellRenderer<LogListCellRenderer>();
    log_->setRowHeight(LogListCellRenderer::kHeight);
    log_->setSize(MemberListCellRenderer::kWidth + 12, 100);
    log_->setSelectable(false);

    const auto button = [&page, this](const char* label, double y, const char* name, const Callback<>& act) {
        return addButton(page, label,
                         {.x = 610, .y = y, .width = kButtonWidth, .height = kButtonHeight, .name = name},
                         {this, [act] { act(); }});
    };
    // Wraps an action on a member as a tap handler; the selection is looked up at tap time by
    // actOnMember. act is a plain function pointer, so the lambdas passed in cannot capture
    // anything.
    const auto withMember = [this](void (*act)(const SCMDMemberInfo&)) {
        return Callback<>(this, [this, act] { actOnMember(act); });
    };
    // Shares its place at y = 26 with resign_; validPermission shows exactly one of the two.
    handOver_ = button("禅让帮主", 26, "handOverButton", withMember([](const SCMDMemberInfo& member) {
                           bus().dispatchEvent(EventName::GUILD_ASSIGN_CHIEF, member.a_id.value);
                       }));
    resign_ = button("辞去职务", 26, "resignButton", {this, [] { announce(EventName::GUILD_RESIGN_DUTY); }});
    invite_ = button("邀请", 70, "inviteButton", {this, [] { announce(EventName::GUILD_RISE_INVITE_VIEW); }});
    expel_ = button("开除", 114, "expelButton", withMember([](const SCMDMemberInfo& member) {
                        bus().dispatchEvent(EventName::GUILD_REMOVE, member.a_id.value);
                    }));
    appoint_ = button("任命", 158, "appointButton", withMember([](const SCMDMemberInfo& member) {
                          bus().dispatchEvent(EventName::GUILD_RISE_MODIFY_MEMBER_VIEW, member);
                      }));
    departments_ = button("分堂管理", 202, "departmentsButton",
                          {this, [] { announce(EventName::GUILD_RISE_MODIFY_DEPARTMENT_VIEW); }});
    disband_ = button("解散帮派", 246, "disbandButton", {this, &GuildView::confirmDisbanding});
    quit_ = button("退出帮派", 290, "quitButton", {this, &GuildView::confirmLeaving});
}

// The post may have changed while the window was hidden, so the rules are applied again before the
// base class shows it. Hiding skips this.
void GuildView::setIsPop(bool shown) {
    if (shown) {
        _menu->highlight(SocialTabs::kGuild);
        validPermission();
    }
    PopContainer::setIsPop(shown);
}

void GuildView::showPage(int index) {
    for (const Ref<Sprite>& each : pages_) {
        each->setVisible(false);
    }
    // An index outside 0 to 5 leaves all pages hidden and does not index the array.
    if (index >= 0 && index < kPages) {
        pages_[static_cast<std::size_t>(index)]->setVisible(true);
    }
    // No tab is lit on these two pages, so their buttons show where the window stands.
    mergePage_->setSelected(kShownPageLook, index == kMerge);
    otherGuildsPage_->setSelected(kShownPageLook, index == kOtherGuilds);
    // These three pages ask for their data each time they are turned to; the other pages raise
    // nothing here.
    switch (index) {
    case kRewards: announce(EventName::GUILD_REWARDS_GET_ALL); break;
    case kMerge: announce(EventName::GUILD_UNITE_OPEN); break;
    case kOtherGuilds: bus().dispatchEvent(EventName::GUILD_OTHER_GUILDES, 0); break;
    default: break;
    }
}

// Works by taking away: the controls are first enabled, then each test disables those the post
// lacks. The reset matters after a promotion, when controls disabled earlier have to come back. A
// larger duty number is a lower post, and the comparisons are strict, so a duty equal to
// kLastElder keeps appointing and editing the notice but loses upgrading and disbanding.
void GuildView::validPermission() {
    const int duty = ownRole().bangCareer;
    for (const Ref<CustomButton>& each : {upgrade_, departments_, disband_, appoint_, saveNotice_, invite_,
                                          expel_, approve_, reject_, resign_}) {
        each->setEnabled(true);
    }
    notice_->setEditable(true);
    handOver_->setVisible(duty == GuildDuty::kChief);
    resign_->setVisible(duty != GuildDuty::kChief);
    if (duty > GuildDuty::kChief) {
        for (const Ref<CustomButton>& each : {upgrade_, departments_, disband_}) {
            each->setEnabled(false);
        }
    }
    // The text area and its save button are locked together, so nobody can type a notice that
    // cannot be sent.
    if (duty > GuildDuty::kLastElder) {
        appoint_->setEnabled(false);
        saveNotice_->setEnabled(false);
        notice_->setEditable(false);
    }
    if (duty > GuildDuty::kLastHallMaster) {
        for (const Ref<CustomButton>& each : {invite_, expel_, approve_, reject_}) {
            each->setEnabled(false);
        }
    }
    // An ordinary member sees the resign button but has no post to give up.
    if (duty == GuildDuty::kMember) {
        resign_->setEnabled(false);
    }
}

void GuildView::updateInfo(const SCMD40014& info) {
    // The old countdown has to end first; otherwise two timers would both lower _lastTime and it
    // would run at double speed.
    if (_timer) {
        _timer->stop();
        _timer.reset();
    }
    name_->setText(info.c_name);
    _lastTime = info.n_updateTime;
    if (_lastTime <= 0) {
        showExperience(info);
    } else {
        // The experience field doubles as the countdown. With n_updateTime = 90 it starts at 90
        // seconds, and tickLevelUp takes one off per tick. The percentage returns with the next
        // updateInfo whose time is 0 or less.
        _timer = make<Timer>(1000, _lastTime);
        _timer->onTick({this, &GuildView::tickLevelUp});
        _timer->start();
        experience_->setText(DateUtil::getBiaoString(_lastTime));
        upgrade_->setEnabled(false);
    }
    level_->setText(number::toText(info.f_level.value));
    members_->setText(number::toText(info.h_memberNumber.value) + "/" +
                      number::toText(info.i_memberMaxNumber.value));
    chief_->setText(info.k_chief);
    setMoney(info.l_money);
    notice_->setText(info.d_notice);
    log_->setRows(info.p_logs);
}

void GuildView::showExperience(const SCMD40014& info) {
    // Also keeps the division below from meeting a zero or negative divisor.
    if (info.g_exp == 0 || info.g_nextLevelExp <= 0 || info.g_exp < 0) {
        experience_->setText("0%");
        return;
    }
    // The 100.0 makes this floating-point, so large values do not overflow and the share is not
    // cut to 0. 350 of 800 gives 43.75, shown as "43%"; 900 of 800 gives 112.5, capped to "100%".
    const double share = 100.0 * info.g_exp / info.g_nextLevelExp;
    experience_->setText(number::toText(static_cast<int>(std::min(share, 100.0))) + "%");
}

void GuildView::tickLevelUp() {
    _lastTime = std::max(_lastTime - 1, 0);
    experience_->setText(DateUtil::getBiaoString(_lastTime));
}

void GuildView::updateMemberList(const std::vector<SCMDMemberInfo>& members) {
    memberList_->setRows(members);
    // A selection made in the old rows could point at another member in the new ones, and the
    // expel and hand-over buttons act on whatever is selected.
    memberList_->clearSelection();
}

void GuildView::updateRequesitionList(const std::vector<SCMDRequesitionInfo>& applications) {
    applications_->setRows(applications);
    applications_->clearSelection();
    applications_->setAllowMultipleSelection(true);
}

void GuildView::selectAll() {
    if (_isSelectedAll) {
        applications_->clearSelection();
    } else {
        // Lists every position, so three applications give 0, 1, 2.
        std::vector<int> all(static_cast<std::size_t>(applications_->length()));
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = static_cast<int>(i);
        }
        applications_->setSelectedIndices(all);
    }
    _isSelectedAll = !_isSelectedAll;
}

// Sends the full records of the selected rows in one event, or nothing when none is selected. The
// rows stay in the list until updateRequesitionList replaces them.
void GuildView::answerApplications(bool approve) {
    std::vector<SCMDRequesitionInfo> chosen;
    for (const ListItem& item : applications_->selectedItems()) {
        chosen.push_back(item.as<SCMDRequesitionInfo>());
    }
    if (chosen.empty()) {
        return;
    }
    bus().dispatchEvent(approve ? EventName::GUILD_APPROVE_REQUESITION : EventName::GUILD_REJECT_REQUESITION,
                        chosen);
}

// Without a selected member the tap does nothing.
void GuildView::actOnMember(void (*act)(const SCMDMemberInfo&)) {
    if (const ListItem* chosen = memberList_->selectedItem()) {
        act(chosen->as<SCMDMemberInfo>());
    }
}

// The button itself only opens the question; GUILD_LEAVE is raised from the alert's callback. The
// 12 hours are just text here, and this class does not count them.
void GuildView::confirmLeaving() {
    Alert::show("您确定要退出本帮派吗？\n（退出帮派后12小时内不能申请加入帮派）", "退出帮派", Alert::kYesNo,
                {this, [] { announce(EventName::GUILD_LEAVE); }});
}

void GuildView::confirmDisbanding() {
    Alert::show("您确定要解散本帮派吗？", "解散帮派", Alert::kYesNo,
                {this, [] { announce(EventName::GUILD_DISBAND); }});
}

// Compares the player's name with the chief shown, so it relies on an earlier updateInfo having
// filled chief_.
void GuildView::unlockUpdateButtong() {
    if (ownRole().name() == chief_->text()) {
        upgrade_->setEnabled(true);
    }
}

void GuildView::unlockTransferButton() {
    backHome_->setEnabled(true);
}

void GuildView::setWarehouseShown(bool shown) {
    warehouse_->setVisible(shown);
}

// The text field is the only place this class keeps the funds, so setMoney must go on writing a
// plain number that parseInt can read back.
int GuildView::Money() const {
    return number::parseInt(money_->text());
}

void GuildView::setMoney(int money) {
    money_->setText(number::toText(money));
}

// On other pages nothing is asked, because showPage makes the same request when the rewards page
// is opened.
void GuildView::loadRewards() {
    if (_tab->getIndex() == kRewards) {
        announce(EventName::GUILD_REWARDS_GET_ALL);
    }
}

} // namespace korivan
