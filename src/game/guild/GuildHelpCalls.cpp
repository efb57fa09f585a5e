// The guild controller's share of coming to each other's aid: help calls for a member under attack, with the
// spouse rescue's results, and the guild call.

#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildOwnerCallingIcon.hpp"
#include "game/guild/view/GuildView.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/marriage/records.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <limits>

namespace korivan {
namespace {

const GuildController::Part kHelpCalls{&GuildController::listenToHelpCalls};

constexpr int kSuccess = 1;
// Codes 19 and 21 read the same to the player but lead to different offers: 19 is answered with a
// paid teleport to the guild member, 21 with a paid one to the spouse through 48023.
constexpr int kGuildVipUsedUp = 19;
constexpr int kSpouseVipUsedUp = 21;
constexpr std::string_view kPaidQuestion = "您今天VIP的传送次数已经用光了，要花5000铜币传送过去吗？";

constexpr CodeText kTeleportResults[] = {
    {0, "系统错误"},
    {1, "传送成功"},
    {2, "战斗中，不能传"},
    {3, "死亡了，不能传送了"},
    {4, "灰名，不能传送"},
    {5, "挂机ing，不能传"},
    {6, "打坐，不能传送"},
    {7, "凝神中，不能传送"},
    {8, "挖矿中，不能传送"},
    {9, "双修中，不能传送"},
    {10, "运镖，跑商中，不能传送"},
    {11, "帮派领地，不能传送"},
    {12, "副本、辟地阵等副本类地图中，都不能传送"},
    {13, "帮战里，不能传"},
    {14, "温泉里不能传送"},
    {15, "Korivan大会,不能传"},
    {16, "这个求援地点过期了"},
    {17, "您已经没有帮派了"},
    {18, "铜币不足"},
    {19, "今天VIP的传送次数已经用光了"},
    {20, "点的这么频繁，累了吧，休息一下吧，亲！"},
    {21, "今天VIP的传送次数已经用光了"},
};
constexpr CodeText kCallResults[] = {
    {0, "系统错误"},
    {1, "您成功召唤了您的帮众！"},
    {2, "您已经没有帮派了"},
    {3, "您不是帮主，没权限"},
    {4, "您在副本类地图里，不能召唤"},
    {5, "温泉里不能召唤"},
    {6, "找不到该帮派"},
    {7, "帮派资金不足"},
    {8, "超过次数了"},
    {9, "点的这么频繁，累了吧，休息一下吧，亲！"},
    {10, "帮战内不能召唤"},
};
constexpr CodeText kAnswerResults[] = {
    {0, "系统错误"},
    {1, "成功"},
    {2, "战斗中，不能传"},
    {3, "死亡了，不能传送了"},
    {4, "灰名，不能传送"},
    {5, "挂机ing，不能传"},
    {6, "打坐，不能传送"},
    {7, "凝神中，不能传送"},
    {8, "挖矿中，不能传"},
    {9, "双修中，不能传送"},
    {10, "运镖，跑商中，不能传送"},
    {11, "帮派领地，不能传送"},
    {12, "副本、辟地阵等副本类地图中，都不能传送"},
    {13, "帮战里，不能传"},
    {14, "温泉里不能传送"},
    {15, "Korivan大会？算了，不能传"},
    {16, "召唤地点已经过期了，不能再传了"},
    {17, "您已经没有帮派了"},
    {18, "点的这么频繁，累了吧，休息一下吧，亲！"},
};
/// The member has gone, or can no longer go.
constexpr int kCallEnded[] = {1, 16, 17};

// An unknown realm gives an empty view, so its place in the line of OtherMemberPK stays blank.
std::string_view getRealm(int realm) {
    switch (realm) {
    case 1: return "<font color='#FFCF00'>【人皇】</font>";
    case 2: return "<font color='#990099'>【仙帝】</font>";
    case 3: return "<font color='#39FF0B'>【妖尊\u00A0】</font>";
    default: return {};
    }
}

// The free trip of a VIP and the paid trips to a guild member both end here. Point holds doubles,
// and the casts give back the whole numbers that HelpOtherMemberPK stored.
void teleport(int type, int sceneId, Point position) {
    send(40084, CCMD40084{.a_transferType = static_cast<Int8>(type),
                          .b_pkSceneID = sceneId,
                          .c_pkX = static_cast<int>(position.x),
                          .d_pkY = static_cast<int>(position.y)});
}

} // namespace

// The bus event starts a teleport and 40084 brings its result. 40085 answers the one who called
// the guild, 40087 announces the call to a member, and 40086 brings the result of answering it.
void GuildController::listenToHelpCalls() {
    dispatcher.addEventListener(EventName::GUILD_HELP_MEMBER_PK, this, &GuildController::HelpOtherMemberPK);
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(40083, this, &GuildController::OtherMemberPK);
    socket.addCmdListener(40084, this, &GuildController::HelpMemberPKResult);
    socket.addCmdListener(40085, this, &GuildController::GuildOwnerCall);
    socket.addCmdListener(40086, this, &GuildController::MemberResponseGuildOwnerCall);
    socket.addCmdListener(40087, this, &GuildController::GuildOwnerCallBroadCast);
}

/// The line goes out on the bus, where the system feed may take it. Names are the players' own.
void GuildController::OtherMemberPK(const SCMD40083& reply) {
    // Without a guild name the brackets are left out too, so no empty pair appears. Names are
    // escaped because the line is markup: a "<" in one would otherwise open a tag.
    const std::string guild =
        reply.b_guildName.empty()
            ? ""
            : "<font color='#ff0000'>【" + text::escapeMarkup(reply.b_guildName) + "】</font>";
    const std::string line = StringTool::changeTxt(
        "[guildCall]@@<a href='event:{0},{1},{2}'><font color='#d4d200'>{传}</font></a>@@@{3}{4}"
        "<font color='#ff0000'>【{5}】</font>正在攻击我帮派的<font color='#00ff19'>【{6}】</font>"
        "请速去保护，大家速去增援！",
        static_cast<int>(reply.d_pkSceneID), static_cast<int>(reply.e_pkX), static_cast<int>(reply.f_pkY),
        getRealm(reply.a_guildtype), guild, text::escapeMarkup(reply.c_attackerName),
        text::escapeMarkup(reply.g_memberName));
    dispatcher.dispatchEvent(EventName::MESSAGE, {line});
}

void GuildController::HelpOtherMemberPK(const GuildHelpCall& call) {
    // Kept for HelpMemberPKResult: the reply is read for its code alone, so a second, paid try has
    // to find the place here.
    _guildMemberPKSceneID = call.sceneID;
    _guildMemberPKPosition = {static_cast<double>(call.x), static_cast<double>(call.y)};
    // Copies for the question below, so that a later help call cannot change the destination of
    // one already asked about.
    const int sceneId = call.sceneID;
    const Point position = _guildMemberPKPosition;
    // A VIP goes at once with kVip and learns from the reply whether the day's trips are used up;
    // others are asked about the price before anything is sent.
    if (ownRole().vipType() != 0) {
        teleport(CCMD40084::kVip, sceneId, position);
        return;
    }
    Alert::show("您确定要花5000铜币传送过去吗？", "传送提示", Alert::kYesNo,
                {this, [sceneId, position] { teleport(CCMD40084::kPaid, sceneId, position); }}, {}, "传送",
                "取消");
}

void GuildController::HelpMemberPKResult(const SCMD40084& reply) {
    toastResult(kTeleportResults, reply.a_result);
    if (reply.a_result == kGuildVipUsedUp) {
        // The callback reads the fields when the player agrees, so it goes to the help call taken
        // last.
        Alert::show(
            kPaidQuestion, "VIP传送提示", Alert::kYesNo,
            {this, [this] { teleport(CCMD40084::kPaid, _guildMemberPKSceneID, _guildMemberPKPosition); }}, {},
            "传送", "取消");
    } else if (reply.a_result == kSpouseVipUsedUp) {
        Alert::show(kPaidQuestion, "VIP传送提示", Alert::kYesNo,
                    {this,
                     [] {
                         MarryController& marriage = MarryController::getInstance();
                         // The request copies the place out before the fields are cleared;
                         // clearing first would send zeros. This callback clears them after a paid
                         // trip is asked for, not when the player declines.
                         send(48023, CCMD48023{.a_type = CCMD48023::kPaid,
                                               .b_sceneId = marriage.peiouSceneId,
                                               .c_x = marriage.peiouX,
                                               .d_y = marriage.peiouY});
                         marriage.peiouSceneId = 0;
                         marriage.peiouX = 0;
                         marriage.peiouY = 0;
                     }},
                    {}, "传送", "取消");
    }
}

/// The button's lockout runs whatever the answer; the funds shown drop without asking the server again.
void GuildController::GuildOwnerCall(const SCMD40085& reply) {
    if (reply.a_result == kSuccess && guildView_) {
        // Widened before subtracting so that a balance near the lowest int cannot overflow; the
        // result is then held at that lowest value. The balance shown may go below zero.
        const long long left = static_cast<long long>(guildView_->Money()) - GUILD_CALL_MONEY;
        guildView_->setMoney(static_cast<int>(std::max<long long>(left, std::numeric_limits<int>::min())));
    }
    toast(textOfCode(kCallResults, reply.a_result, "40085返回值不能识别哦！"));
}

void GuildController::GuildOwnerCallBroadCast() {
    // The old icon goes first; otherwise a second call would overwrite the field and leave the
    // earlier icon with nothing here to remove it.
    forgetCallingIcon();
    _guildCallingIcon = make<GuildOwnerCallingIcon>(
        "您的帮派正在召唤您", NotificationCallback(this, &GuildController::guildCallHandler));
    NotificationsManager::getInstance().AddGuildOwnerCallingNotify(_guildCallingIcon);
}

void GuildController::guildCallHandler(const Ref<INotification>& /*icon*/) {
    // Agreeing sends 40086 and keeps the icon until the reply is in; declining forgets it at once.
    Alert::show("帮主/长老发送帮派召唤，是否保护帮派荣誉？", "帮派召唤提示", Alert::kQuestion,
                {this, [] { send(40086); }}, {this, &GuildController::forgetCallingIcon}, "确定", "取消");
}

void GuildController::MemberResponseGuildOwnerCall(const SCMD40086& reply) {
    toast(textOfCode(kAnswerResults, reply.a_result, "40086返回值不能识别哦！"));
    // A passing hindrance such as 2, being in combat, keeps the icon so that the member can try
    // again. Codes 1, 16 and 17 remove it.
    if (std::ranges::find(kCallEnded, static_cast<int>(reply.a_result)) != std::end(kCallEnded)) {
        forgetCallingIcon();
    }
}

void GuildController::forgetCallingIcon() {
    // The field is emptied before removeInstance runs, so a call that comes back here meanwhile
    // finds null and does nothing. The local Ref holds the icon until the removal is done.
    if (const Ref<GuildOwnerCallingIcon> icon = std::exchange(_guildCallingIcon, nullptr)) {
        icon->removeInstance();
    }
}

} // namespace korivan
