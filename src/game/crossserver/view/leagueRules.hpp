/// The rules texts of the league's window.
#pragma once

#include <string_view>

namespace korivan::leagueRules {

// Headings in red, every figure of a rule in green.

inline constexpr std::string_view kSignUp =
    "<p align='center'><font color='#FFFF00'>规则介绍</font></p>"
    "<font color='#FF0000'>Korivan大会报名说明：</font>\n"
    "1.报名条件：（1）等级达到<font color='#00FF33'>50</font>级及以上；（2）战斗力位于本服战斗力排行榜前"
    "<font color='#00FF33'>20</font>名。\n"
    "2.报名时间：每周日下午<font color='#00FF33'>14:00</font>至<font color='#00FF33'>15:00</font>。\n"
    "3.系统以报名时的战斗力为准，重复报名可以刷新战斗力。\n"
    "4.报名截止后，报名玩家中战斗力最高的<font color='#00FF33'>10</font>名组成本服的参赛队伍。\n"
    "<font color='#FF0000'>Korivan大会专服须知：</font>\n"
    "1.每次进入时，角色的数据会复制到Korivan大会专服，请在进入前穿好全部装备并放出女神；若要更换装备，"
    "请返回原服后再次进入。\n"
    "2.背包中的物品不会带入专服。VIP玩家每轮可在休息区的“药品供应商”处领取补给药品，其他玩家可用元宝购买药品，"
    "<font color='#FFFF00'>在大会中购买的药品不会因为重新进入而清除。</font>\n"
    "3.比赛期间关闭游戏、刷新或断线重连都会回到原服，可以在原服的“Korivan大会负责人”处再次进入；"
    "比赛开始时不在比赛场景中的玩家视为放弃该场比赛。\n"
    "4.专服中暂停了部分与活动无关的系统，包括交易、成就、庄园、称号、拍卖、封魔和活动提示等。\n"
    "<font color='#FF0000'>注意：</font>\n"
    "a.在专服中角色的任何变化都不会影响原服的数据，在专服中花费的元宝将全额返还。\n"
    "b.帮派数据和增益加成不会复制到专服，所以专服中的战斗力可能与原服略有不同。\n"
    "c.报名和进入时请带上最好的装备和女神。";

// Adjacent literals are joined without a break, so a line ends only where the text holds a \n and
// a sentence may run over several literals. The figures are plain text and set nothing in the
// game: a changed rule has to be rewritten here by hand. Sign-up at 14:00 is also stated in
// kSignUp, so both texts must agree on it. In the league scoring given here, two wins, a draw and
// a loss make 3 + 3 + 1 + 0 = 7 points; the points for flags and kills decide only the single
// match.
inline constexpr std::string_view kContest =
    "<font color='#FF0000'>比赛时间：</font>\n"
    "每周日下午<font color='#00FF33'>14:00</font>开始报名，<font color='#00FF33'>15:30</font>开放进入，"
    "<font color='#00FF33'>16:00</font>至<font color='#00FF33'>17:00</font>进行比赛。\n"
    "<font color='#FF0000'>联赛规则：</font>\n"
    "1.所有服务器按实力分为若干个组别，同组的队伍之间进行单循环赛。\n"
    "2.每场比赛胜方获得<font color='#00FF33'>3</font>个联赛积分，负方不得分，平局双方各得"
    "<font color='#00FF33'>1</font>分。\n"
    "3.全部场次结束后，积分榜前<font color='#00FF33'>2</font>名的队伍升入上一组别，最后"
    "<font color='#00FF33'>2</font>名降入下一组别；最高组别不升级，最低组别不降级。\n"
    "<font color='#FF0000'>比赛规则：</font>\n"
    "1.每场比赛为<font color='#00FF33'>10</font>分钟的夺旗积分赛。\n"
    "2.玩家夺取战场中央的战旗，并护送回己方的平台。\n"
    "3.击杀持旗者的敌方玩家可以夺得战旗并继续护送。\n"
    "4.战旗最早在<font color='#00FF33'>30</font>秒后重新刷新，上一面战旗未被送达时不会刷新。\n"
    "5.持旗者移动速度降低<font color='#00FF33'>40%</font>，且不能使用轻功，需要队友护送。\n"
    "6.首先夺得战旗的一方获得<font color='#00FF33'>10</font>分，送达战旗获得<font color='#00FF33'>30</font>分，"
    "抢夺敌方战旗获得<font color='#00FF33'>8</font>分，击杀敌人获得<font color='#00FF33'>5</font>分，"
    "连续击杀还有额外积分。\n"
    "7.死亡的玩家可以立即以<font color='#00FF33'>一半</font>的生命复活，否则"
    "<font color='#00FF33'>5</font>秒后在己方复活点满状态复活。\n"
    "8.比赛结束时积分多的一方获胜，积分相同为平局。\n"
    "<font color='#FF0000'>跨服声望：</font>\n"
    "击倒敌人、夺取战旗、护送战旗、完成活动目标和成为本场MVP都可以获得跨服声望，完成指定的活动目标还有额外的"
    "活跃奖励。跨服声望在比赛结束后发放，可以在声望商店中兑换物品。";

} // namespace korivan::leagueRules
