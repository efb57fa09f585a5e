/*
 * Builds two pages once, one for merge and alliance requests and one for the members taken along
 * in a merge, and Show puts one of them on display. Request rows carry the other guild's id and
 * their commands, so they send their answer without the page. The member page sorts the reply,
 * sets the first member apart as a fixed row and keeps the others in rows_, whose positions serve
 * the taps, the remembered choice in selectArray and the lists sent with command 40064. The
 * merge's type and state decide whether the player picks, confirms or waits. Sending an answer
 * clears the remembered choice.
 */
#include "game/guild/view/GuildUniteSprite.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/DateUtil.hpp"
#include "game/role/RoleManager.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 700;
constexpr double kRowHeight = 30;
constexpr std::uint32_t kHeading = 0xF5D77A;
// Six widths that add up to 690 and so fit in kWidth. Heads and cells both walk this array, which
// keeps them aligned; the actions stand in the last column, 180 wide.
constexpr double kRequestColumns[] = {140, 110, 60, 90, 110, 180};
constexpr const char* kRequestHeads[] = {"帮派", "帮主", "等级", "成员数", "申请类型", "操作"};
constexpr double kMemberColumns[] = {50, 120, 50, 70, 70, 90, 90, 150};
constexpr const char* kMemberHeads[] = {"选择", "名字",     "等级",     "职业",
                                        "职务", "帮派贡献", "捐献资金", "最后登录时间"};

// N is deduced from both arrays, so a table with unequal numbers of widths and heads does not
// compile.
template <std::size_t N>
void placeHeads(Sprite& parent, double y, const double (&widths)[N], const char* const (&heads)[N]) {
    placeSymbol(parent, "listTitleBg", 0, y, kWidth, 26);
    double x = 0;
    for (std::size_t column = 0; column < N; ++column) {
        addLabel(
            parent, heads[column],
            {.x = x, .y = y + 3, .width = widths[column], .color = kHeading, .align = TextAlign::Center});
        x += widths[column];
    }
}

/// Labels side by side in the columns from `first` on, each text as it stands.
template <std::size_t N>
void placeCells(Sprite& row, const double (&widths)[N], const std::vector<std::string>& cells,
                std::size_t first = 0) {
    double x = 0;
    for (std::size_t column = 0; column < N; ++column) {
        // The first test has to come first: the indexes are unsigned, so column - first would wrap
        // round to a huge number for an earlier column. With first = 1, cells[0] lands in column 1
        // and column 0 stays free; columns beyond the cells stay empty too.
        if (column >= first && column - first < cells.size()) {
            addLabel(row, cells[column - first],
                     {.x = x, .y = 5, .width = widths[column], .size = 14, .align = TextAlign::Center});
        }
        x += widths[column];
    }
}

// Duty 1 is the chief, 2 and 3 are elders, and 4 to 7 are hall masters. Anything else, 0 included,
// reads as a plain disciple.
std::string_view postName(int duty) {
    if (duty == 1) {
        return "帮主";
    }
    if (duty >= 2 && duty <= 3) {
        return "长老";
    }
    return duty >= 4 && duty <= 7 ? "堂主" : "弟子";
}

/// Each names the other guild by its id.
void sendAbout(int command, int guildId) {
    // Each command has its own message type, so the number must choose the struct as well. A
    // number not listed here sends nothing.
    switch (command) {
    case 40058: send(command, CCMD40058{.a_guildId = guildId}); break;
    case 40059: send(command, CCMD40059{.a_guildId = guildId}); break;
    case 40060: send(command, CCMD40060{.a_guildId = guildId}); break;
    case 40089: send(command, CCMD40089{.a_guildId = guildId}); break;
    case 40090: send(command, CCMD40090{.a_guildId = guildId}); break;
    case 40091: send(command, CCMD40091{.a_guildId = guildId}); break;
    default: break;
    }
}

// The left edge of a column is the sum of the widths before it: for the request table, column 5
// starts at 140 + 110 + 60 + 90 + 110 = 510.
double columnX(const double* widths, std::size_t column) {
    double x = 0;
    for (std::size_t each = 0; each < column; ++each) {
        x += widths[each];
    }
    return x;
}

// The same type reads differently by direction: with sent it says what this guild asked for,
// without it what the other guild asks. An unknown type leaves the cell blank.
std::string kindOf(int type, bool sent) {
    switch (type) {
    case SCMDGuildUniteRequest::kAnnex: return sent ? "申请兼并" : "对方申请兼并";
    case SCMDGuildUniteRequest::kAttach: return sent ? "申请归附" : "对方申请归附";
    case SCMDGuildUniteRequest::kUnion: return sent ? "申请联盟" : "对方申请联盟";
    default: return "";
    }
}

/// The requests of one row, by whether it is an alliance.
struct RowRequests {
    int cancel;
    int accept;
    int reject;
};

RowRequests requestsOf(int type) {
    // The fields are filled by position as cancel, accept, reject. The merge commands do not run
    // in that order: accept is 40060 and reject is 40059, so do not sort them. A type other than
    // an alliance takes the second set.
    return type == SCMDGuildUniteRequest::kUnion ? RowRequests{40089, 40090, 40091}
                                                 : RowRequests{40058, 40060, 40059};
}

std::string lastLogin(int seconds) {
    // A time of zero or less gives an empty cell instead of a date.
    return seconds > 0 ? DateUtil::secondToStr(seconds) : "";
}

/// A merge or alliance request: the other guild, its chief, level and members, and what was asked.
class RequestRow : public Sprite {
protected:
    // Protected, as a row only makes sense with the actions a subclass adds. The guild's id and
    // the commands are copied out, so the row does not depend on the request after construction.
    // Members read as current over maximum, such as 12/50.
    RequestRow(const SCMDGuildUniteRequest& request, bool sent)
        : guild_(request.a_ID), commands_(requestsOf(request.g_type)) {
        setName("request" + number::toText(request.a_ID));
        placeSymbol(*this, "commonTxtBg1", 0, 0, kWidth - 20, kRowHeight - 2);
        placeCells(*this, kRequestColumns,
                   {request.b_Name, request.c_Owner, number::toText(request.d_level),
                    number::toText(request.e_memberNum) + "/" + number::toText(request.f_memberMaxNum),
                    kindOf(request.g_type, sent)});
    }

    // The offset counts from the start of the last column at 510, so 10 and 90 place two buttons
    // of width 70 at 520 and 600, ending at 670 within the row's 680. The pointer to member picks
    // which of the row's commands the button sends.
    void addAction(std::string label, double offset, std::string name, int RowRequests::* command) {
        addButton(*this, std::move(label),
                  {.x = columnX(kRequestColumns, 5) + offset,
                   .y = 1,
                   .width = 70,
                   .height = 26,
                   .name = std::move(name)},
                  {this, [this, command] { sendAbout(commands_.*command, guild_); }});
    }

private:
    int guild_;
    RowRequests commands_;
};

/// A request this guild sent, which it may cancel.
class ApplicationListCellRenderer : public RequestRow {
public:
    explicit ApplicationListCellRenderer(const SCMDGuildUniteRequest& request) : RequestRow(request, true) {
        addAction("取消", 50, "cancel", &RowRequests::cancel);
    }
};

/// A request this guild received, which it may accept or reject.
class AcceptListCellRenderer : public RequestRow {
public:
    explicit AcceptListCellRenderer(const SCMDGuildUniteRequest& request) : RequestRow(request, false) {
        addAction("同意", 10, "accept", &RowRequests::accept);
        addAction("拒绝", 90, "reject", &RowRequests::reject);
    }
};

} // namespace

/// A member of the merge, with its mark of being picked.
class GuildUniteSprite::SelectMemberListCellRenderer : public Sprite {
public:
    // A locked row shows the fixed first member and is picked from the start; the others begin
    // unpicked until fillMembers marks them.
    SelectMemberListCellRenderer(const SCMDUniteGuildMember& member, bool locked)
        : member(member), locked_(locked) {
        // A tap on a label or the background then counts as a tap on the row, which is where
        // fillMembers attaches its handler.
        setMouseChildren(false);
        background_ = placeSymbol(*this, "commonTxtBg1", 0, 0, kWidth - 20, kRowHeight - 2);
        mark_ = addLabel(*this, "",
                         {.y = 4, .width = kMemberColumns[0], .color = 0x39FF0B, .align = TextAlign::Center});
        placeCells(*this, kMemberColumns,
                   {member.b_name, number::toText(member.c_level), RoleManager::careerName(member.d_career),
                    std::string(postName(member.e_duty)), number::toText(member.g_contribution),
                    number::toText(member.h_contributionMoney), lastLogin(member.i_lastLoginTime)},
                   1);
        setSelected(locked);
    }

    bool selected() const { return selected_; }
    /// A locked row stays picked.
    void setSelected(bool selected) {
        selected_ = locked_ || selected;
        mark_->setText(selected_ ? "✔" : "□");
    }

    // A copy, because the row outlives the sorted list it was made from. submit and accept read
    // the id and name from here.
    const SCMDUniteGuildMember member;

private:
    bool locked_;
    bool selected_ = false;
    Ref<DisplayObject> background_;
    Ref<CustomTextfield> mark_;
};

// Both pages are built up front but neither is shown: the sprite stays empty until Show is called.
// The fill methods can thus rely on the panes and buttons being there.
GuildUniteSprite::GuildUniteSprite() {
    setName("guildUnite");
    buildRequestPage();
    buildMemberPage();
}

void GuildUniteSprite::buildRequestPage() {
    requestPage_ = make<Sprite>();
    requestPage_->setName("uniteRequests");
    addLabel(*requestPage_, "发出的申请", {.x = 4, .y = 0, .color = 0xFFFF00, .bold = true});
    placeHeads(*requestPage_, 24, kRequestColumns, kRequestHeads);
    sent_ = place<CustomVScrollPane>(*requestPage_, 0, 52, kWidth, 120.0);
    sent_->setName("sentRequests");
    sent_->setContent(make<ScrollPaneContent>());
    addLabel(*requestPage_, "收到的申请", {.x = 4, .y = 182, .color = 0xFFFF00, .bold = true});
    placeHeads(*requestPage_, 206, kRequestColumns, kRequestHeads);
    received_ = place<CustomVScrollPane>(*requestPage_, 0, 234, kWidth, 120.0);
    received_->setName("receivedRequests");
    received_->setContent(make<ScrollPaneContent>());
}

void GuildUniteSprite::buildMemberPage() {
    memberPage_ = make<Sprite>();
    memberPage_->setName("uniteMembers");
    placeHeads(*memberPage_, 0, kMemberColumns, kMemberHeads);
    guildOwner_ = place<Sprite>(*memberPage_, 0, 28);
    guildOwner_->setName("uniteOwner");
    // The list begins one row height below the fixed row at y 28, so that row stays in sight while
    // the others scroll.
    members_ = place<CustomVScrollPane>(*memberPage_, 0, 28 + kRowHeight, kWidth, 250.0);
    members_->setName("uniteMemberList");
    members_->setContent(make<ScrollPaneContent>());
    chooseButtons_ = place<Sprite>(*memberPage_, 300, 326);
    addButton(*chooseButtons_, "全选", {.name = "selectAll"}, {this, &GuildUniteSprite::selectAll});
    addButton(*chooseButtons_, "反选", {.x = 100, .name = "invert"}, {this, &GuildUniteSprite::invert});
    addButton(*chooseButtons_, "提交", {.x = 200, .name = "submit"}, {this, &GuildUniteSprite::submit});
    confirmButtons_ = place<Sprite>(*memberPage_, 400, 326);
    addButton(*confirmButtons_, "同意", {.name = "accept"}, {this, &GuildUniteSprite::accept});
    addButton(*confirmButtons_, "拒绝", {.x = 100, .name = "reject"}, {this, &GuildUniteSprite::reject});
    tip_ = addLabel(*memberPage_, "",
                    {.x = 0,
                     .y = 334,
                     .width = kWidth,
                     .color = 0xFFFF00,
                     .align = TextAlign::Center,
                     .name = "uniteTip"});
    // Which set of buttons applies is known only from the merge's state, so both stay hidden until
    // fillMembers has one.
    chooseButtons_->setVisible(false);
    confirmButtons_->setVisible(false);
}

void GuildUniteSprite::Show(int kind) {
    // The pages are held in members, so taking one off the display keeps its rows and choices for
    // the next time. A kind that is neither of the two leaves the sprite empty.
    removeChildren();
    if (kind == GUILD_UNITE_REQUEST_LIST) {
        addChild(requestPage_);
    } else if (kind == GUILD_UNITE_MEMBER_LIST) {
        addChild(memberPage_);
    }
}

void GuildUniteSprite::Show(int kind, const SCMD40062& lists) {
    // Switches the page first and fills it only if the kind fits the data; with another kind the
    // lists are ignored and the request page keeps its old rows.
    Show(kind);
    if (kind == GUILD_UNITE_REQUEST_LIST) {
        fillRequests(*sent_, lists.a_hasSend, true);
        fillRequests(*received_, lists.b_receive, false);
    }
}

void GuildUniteSprite::Show(int kind, const SCMD40063& merge) {
    Show(kind);
    if (kind == GUILD_UNITE_MEMBER_LIST) {
        fillMembers(merge);
    }
}

void GuildUniteSprite::fillRequests(CustomVScrollPane& pane,
                                    const std::vector<SCMDGuildUniteRequest>& requests, bool sent) {
    ScrollPaneContent& rows = *pane.content();
    rows.clear();
    for (const SCMDGuildUniteRequest& request : requests) {
        // Both branches are turned into Ref<Sprite> because the conditional operator needs one
        // common type for the two row classes.
        rows.addRow(sent ? Ref<Sprite>(make<ApplicationListCellRenderer>(request))
                         : Ref<Sprite>(make<AcceptListCellRenderer>(request)),
                    2);
    }
    pane.update();
}

// Members with a post, duty 7 or lower, come first by rising duty; the rest follow by falling
// level. Duty 8 at level 50, duty 4 at level 30, duty 1 at level 20 and duty 8 at level 60 come
// out as duty 1, duty 4, level 60, level 50. Equal members keep the order they came in, so the
// same reply gives the same positions. Takes the list by value and leaves the caller's as it was.
std::vector<SCMDUniteGuildMember>
GuildUniteSprite::GetMemberListSort(std::vector<SCMDUniteGuildMember> members) {
    constexpr int kLowestPost = 7;
    std::ranges::stable_sort(members, [](const SCMDUniteGuildMember& a, const SCMDUniteGuildMember& b) {
        const bool aPosted = a.e_duty <= kLowestPost;
        const bool bPosted = b.e_duty <= kLowestPost;
        if (aPosted != bPosted) {
            return aPosted;
        }
        // Both are of the same group here, so testing one of them is enough.
        return aPosted ? a.e_duty < b.e_duty : a.c_level > b.c_level;
    });
    return members;
}

// Rebuilds the member page from one reply: the first member after sorting becomes the fixed row,
// the rest become rows that can be tapped, and then the choice and the buttons are set.
void GuildUniteSprite::fillMembers(const SCMD40063& merge) {
    uniteType = merge.a_type;
    uniteStat = merge.b_stat;
    std::vector<SCMDUniteGuildMember> sorted = GetMemberListSort(merge.d_members);
    guildOwner_->removeChildren();
    // Cleared before the test, so an empty list leaves no owner from an earlier reply for submit
    // to send.
    owner_.reset();
    if (!sorted.empty()) {
        owner_ = sorted.front();
        guildOwner_->addChild(make<SelectMemberListCellRenderer>(sorted.front(), true));
        // The owner leaves the list once copied, so position 0 in rows_ is the second member of
        // the sorted list.
        sorted.erase(sorted.begin());
    }
    ScrollPaneContent& list = *members_->content();
    list.clear();
    // Emptied together with the pane: the positions captured below have to match rows_ exactly, as
    // onRowTap looks the row up by them.
    rows_.clear();
    for (std::size_t position = 0; position < sorted.size(); ++position) {
        const auto row = make<SelectMemberListCellRenderer>(sorted[position], false);
        row->setName("member" + number::toText(sorted[position].a_id));
        onTap(row, {this, [this, position] { onRowTap(position); }});
        rows_.push_back(row);
        list.addRow(row, 2);
    }
    members_->update();
    // Everyone is picked by default. A remembered choice then replaces this, and an empty one
    // counts too: no value means nothing was chosen yet, while an empty list means that every row
    // was dropped.
    for (const Ref<SelectMemberListCellRenderer>& row : rows_) {
        row->setSelected(true);
    }
    if (selectArray) {
        selectRows(*selectArray);
    }

    using M = SCMD40063;
    // The attaching guild picks while the annexing one waits, then the annexing guild confirms
    // while the attaching one waits. Each side sees either buttons or a tip.
    if (uniteStat == M::kPicking && uniteType == M::kAttaching) {
        ShowChoseMemberButton();
    } else if (uniteStat == M::kConfirming && uniteType == M::kAnnexing) {
        ShowConfirmMemberButton();
    } else if (uniteStat == M::kPicking && uniteType == M::kAnnexing) {
        ShowTips("等待对方帮派提交成员名单");
    } else if (uniteStat == M::kConfirming && uniteType == M::kAttaching) {
        ShowTips("等待对方帮派确认您提交的成员名单");
    }
}

void GuildUniteSprite::ShowChoseMemberButton() {
    chooseButtons_->setVisible(true);
    confirmButtons_->setVisible(false);
    tip_->setText("");
}

void GuildUniteSprite::ShowConfirmMemberButton() {
    chooseButtons_->setVisible(false);
    confirmButtons_->setVisible(true);
    tip_->setText("");
}

void GuildUniteSprite::ShowTips(std::string_view tip) {
    chooseButtons_->setVisible(false);
    confirmButtons_->setVisible(false);
    tip_->setText(tip);
}

/// A tap picks or drops the row, and the choice is remembered.
void GuildUniteSprite::onRowTap(std::size_t position) {
    const Ref<SelectMemberListCellRenderer>& row = rows_.at(position);
    // The row is changed before the choice is read, so that selectArray includes this tap.
    row->setSelected(!row->selected());
    selectArray = selectedRows();
}

void GuildUniteSprite::selectRows(const std::vector<int>& positions) {
    // Sets each row both ways, so rows missing from the list are dropped. Positions without a row,
    // left from a longer list, match nothing.
    for (std::size_t position = 0; position < rows_.size(); ++position) {
        rows_[position]->setSelected(std::ranges::find(positions, static_cast<int>(position)) !=
                                     positions.end());
    }
}

// Positions come out in rising order and count within rows_, so the fixed owner is never among
// them.
std::vector<int> GuildUniteSprite::selectedRows() const {
    std::vector<int> positions;
    for (std::size_t position = 0; position < rows_.size(); ++position) {
        if (rows_[position]->selected()) {
            positions.push_back(static_cast<int>(position));
        }
    }
    return positions;
}

void GuildUniteSprite::selectAll() {
    for (const Ref<SelectMemberListCellRenderer>& row : rows_) {
        row->setSelected(true);
    }
}

void GuildUniteSprite::invert() {
    for (const Ref<SelectMemberListCellRenderer>& row : rows_) {
        row->setSelected(!row->selected());
    }
    // Remembered as after a tap, so a new reply from the server does not undo the inversion.
    selectArray = selectedRows();
}

void GuildUniteSprite::submit() {
    // The merge's state is sent as the type, narrowed to the message's small integer; fillMembers
    // offers this button in the picking state.
    CCMD40064 list{.a_type = static_cast<Int8>(uniteStat)};
    // The owner has no entry in rows_, so it is added here by hand and stands first in the list.
    if (owner_) {
        list.b_memberList.push_back({.a_ID = owner_->a_id, .b_name = owner_->b_name});
    }
    for (const int position : selectedRows()) {
        const SCMDUniteGuildMember& member = rows_.at(position)->member;
        list.b_memberList.push_back({.a_ID = member.a_id, .b_name = member.b_name});
    }
    send(40064, list);
    // The choice has been handed over, so the next list starts with everyone picked again.
    selectArray.reset();
}

void GuildUniteSprite::accept() {
    // Sends back the ids and names of the rows still picked, so the confirming guild can drop
    // members before it agrees.
    CCMD40064 list{.a_type = CCMD40064::kAccept};
    for (const int position : selectedRows()) {
        const SCMDUniteGuildMember& member = rows_.at(position)->member;
        list.b_memberList.push_back({.a_ID = member.a_id, .b_name = member.b_name});
    }
    send(40064, list);
    selectArray.reset();
}

void GuildUniteSprite::reject() {
    // A refusal names no members; the message carries the type alone.
    send(40064, CCMD40064{.a_type = CCMD40064::kReject});
    selectArray.reset();
}

} // namespace korivan
