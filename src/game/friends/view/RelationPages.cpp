/*
 * Fills the relation pages from the friend model and handles the menu entry by which each removes
 * a player. The friends, enemies and blacklist pages listen for their own update event and also
 * fill themselves at once, so data that arrived before the page was made still shows. Every update
 * rebuilds the full set of rows. Menu keys a page doesn't handle itself go on to the base class.
 */
#include "game/friends/view/RelationPages.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/friends/FriendModel.hpp"
#include "game/friends/events.hpp"
#include "game/friends/intimacy.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kFooter = 28;

} // namespace

// The base gets a height shorter by the footer, which leaves room for the online count. With a
// height of 400 the list takes 372 and the label starts at 376.
FListContainer::FListContainer(double width, double height) : BaseListContainer(width, height - kFooter) {
    setName("friendPage");
    online_ = addLabel(*this, "",
                       {.x = 6,
                        .y = height - kFooter + 4,
                        .width = width - 12,
                        .size = 14,
                        .color = 0xFFE9A0,
                        .name = "onlineCount"});
    // Each pair is the text shown and the key that reaches `act`. Of these, only "delFriend" is
    // answered by this class, so a renamed key has to change in both places.
    setMenu({{"发起私聊", "privateChat"},
             {"组队邀请", "inviteGroup"},
             {"发起交易", "requestDeal"},
             {"发送信件", "sendMail"},
             {"查看资料", "checkInfo"},
             {"删除好友", "delFriend"},
             {"加入黑名单", "add2Black"},
             {"复制名字", "copyName"}});
    FriendModel::getInstance().addEventListener(FriendModel::UPDATE_FRIEND, this, &FListContainer::showList);
    showList();
}

// Rows keep the order of the model's list, as nothing is sorted here. The count pairs the model's
// own online figure with the size of the list, so 3 of 12 reads "在线好友：3/12".
void FListContainer::showList() {
    const FriendModel& model = FriendModel::getInstance();
    std::vector<RelationRow> rows;
    for (const FriendVo& each : model.friendList()) {
        rows.push_back({each.id, each.name, each.level, each.professional, each.sex, each.online != 0,
                        intimacyRelation(each.intimacy)});
    }
    setRows(rows, "还没有好友，快去结交吧");
    online_->setText(StringTool::changeTxt("在线好友：{0}/{1}", model.friendOnline,
                                           static_cast<int>(model.friendList().size())));
}

// Only the removal needs this page's question and event. Without the call to the base, the other
// menu entries would do nothing.
void FListContainer::act(const std::string& key, const RelationRow& row) {
    if (key == "delFriend") {
        removeAfterAsking("确定要删除好友{0}吗？", row, EventName::FRIEND_DEL_Friend);
    } else {
        BaseListContainer::act(key, row);
    }
}

EListContainer::EListContainer(double width, double height) : BaseListContainer(width, height) {
    setName("enemyPage");
    setMenu({{"发起私聊", "privateChat"},
             {"查看资料", "checkInfo"},
             {"删除仇人", "delEnemy"},
             {"加入黑名单", "add2Black"},
             {"复制名字", "copyName"}});
    FriendModel::getInstance().addEventListener(FriendModel::UPDATE_ENEMY, this, &EListContainer::showList);
    showList();
}

// The last column tells in words whether the enemy is online, where the friends page shows the
// intimacy relation.
void EListContainer::showList() {
    std::vector<RelationRow> rows;
    for (const EnemyVo& each : FriendModel::getInstance().enemyList()) {
        rows.push_back({each.id, each.name, each.level, each.professional, each.sex, each.online != 0,
                        each.online != 0 ? "在线" : "离线"});
    }
    setRows(rows, "没有仇人");
}

void EListContainer::act(const std::string& key, const RelationRow& row) {
    if (key == "delEnemy") {
        removeAfterAsking("确定要删除仇人{0}吗？", row, EventName::FRIEND_DEL_ENEMY);
    } else {
        BaseListContainer::act(key, row);
    }
}

BListContainer::BListContainer(double width, double height) : BaseListContainer(width, height) {
    setName("blackPage");
    setMenu({{"查看资料", "checkInfo"}, {"移出黑名单", "delBlack"}, {"复制名字", "copyName"}});
    FriendModel::getInstance().addEventListener(FriendModel::UPDATE_BLACK, this, &BListContainer::showList);
    showList();
}

// No online state is read for these players: each row is passed as online, with an empty last
// column.
void BListContainer::showList() {
    std::vector<RelationRow> rows;
    for (const BlackVo& each : FriendModel::getInstance().blackList()) {
        rows.push_back({each.id, each.name, each.level, each.professional, each.sex, true, ""});
    }
    setRows(rows, "黑名单中没有玩家");
}

// "add2Black" on the other two pages goes to the base class, while its counterpart is handled
// here, the one page whose menu offers it.
void BListContainer::act(const std::string& key, const RelationRow& row) {
    if (key == "delBlack") {
        removeAfterAsking("确定要把{0}移出黑名单吗？", row, EventName::FRIEND_DEL_BLACK);
    } else {
        BaseListContainer::act(key, row);
    }
}

// Sets neither menu nor listener and fills no rows here, and the master page below does likewise.
GListContainer::GListContainer(double width, double height) : BaseListContainer(width, height) {
    setName("guildPage");
}

// Made with no size, unlike the other pages, so its constructor takes no arguments.
FMasterContainer::FMasterContainer() : BaseListContainer(0, 0) {
    setName("masterPage");
}

} // namespace korivan
