/*
 * Shows and hands out the rewards of two guild wars, one under KONGBATTLE_REWARDS on commands
 * 39026 to 39028, the siege on 47016 to 47018. Events become requests; a list reply replaces
 * player_ and goods_, and GUILD_REWARDS_LISTS then announces them. Both wars share these lists,
 * with kind_ naming the war they came from. A successful single assignment changes a count in
 * place, while an automatic one has the lists asked for again.
 */
#include "game/guild/GuildRewardsController.hpp"

#include "core/CodeText.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/role/ownRole.hpp"
#include "game/wars/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/messages/toastResult.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kDone = 1;

constexpr CodeText kAssignResults[] = {
    {1, "分配成功！"},   {2, "信息过期了！"},   {3, "您不是帮主，没有权限！"},
    {4, "物品不存在！"}, {5, "物品数量不足！"}, {6, "分配超过限定数量！"},
};
constexpr CodeText kAutoAssignResults[] = {
    {1, "分配成功！"},
    {2, "信息过期了！"},
    {3, "您不是帮主，没有权限！"},
};
// Told for a code that the table in use lacks: 4 has words for a single assignment but ends here
// for an automatic one.
constexpr char kOtherResult[] = "错误！";

} // namespace

GuildRewardsController::GuildRewardsController() = default;

GuildRewardsController::~GuildRewardsController() = default;

void GuildRewardsController::init() {
    dispatcher.addEventListener(EventName::GUILD_REWARDS_GET_ALL, this,
                                &GuildRewardsController::askGuildWarLists);
    dispatcher.addEventListener(EventName::GUILD_REWARDS_ASSIGN, this, &GuildRewardsController::assign);
    dispatcher.addEventListener(EventName::GUILD_REWARDS_AUTO_ASSIGN, this, [] { send(39028); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_REWARDS_GET_ALL, this, [] { send(47016); });
    dispatcher.addEventListener(EventName::SIEGEBATTLE_REWARDS_AUTO_ASSIGN, this, [] { send(47018); });
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(39026, this, &GuildRewardsController::onGuildWarLists);
    socket.addCmdListener(47016, this, &GuildRewardsController::onSiegeLists);
    // The two wars answer with different record types, so the lambdas unpack them for one shared
    // handler. For the automatic assignment they also add the kind, which tells the handler whose
    // lists to ask for.
    socket.addCmdListener(39027, this, [this](const SCMD39027& reply) {
        onAssigned(reply.a_result, reply.b_typeId, reply.c_num);
    });
    socket.addCmdListener(47017, this, [this](const SCMD47017& reply) {
        onAssigned(reply.a_result, reply.b_typeId, reply.c_num);
    });
    socket.addCmdListener(
        39028, this, [this](const SCMD39028& reply) { onAutoAssigned(reply.a_result, KONGBATTLE_REWARDS); });
    socket.addCmdListener(
        47018, this, [this](const SCMD47018& reply) { onAutoAssigned(reply.a_result, SIEGEBATTLE_REWARDS); });
}

void GuildRewardsController::askGuildWarLists() {
    send(39026, CCMD39026{.a_guildId = ownRole().bangID});
}

void GuildRewardsController::assign(const GuildRewardShare& share) {
    // Any reward type other than KONGBATTLE_REWARDS goes out as a siege assignment.
    if (share.rewardType == KONGBATTLE_REWARDS) {
        send(39027,
             CCMD39027{.a_playerId = share.playerId, .b_goodsTypeId = share.typeId, .c_goodsNum = share.num});
    } else {
        send(47017,
             CCMD47017{.a_playerId = share.playerId, .b_goodsTypeId = share.typeId, .c_goodsNum = share.num});
    }
}

void GuildRewardsController::onGuildWarLists(const SCMD39026& reply) {
    // A reply replaces what is held, so both lists are emptied first; otherwise asking twice would
    // show the members and goods twice, or mix the two wars.
    player_.clear();
    goods_.clear();
    for (const SCMDExploitInfo& member : reply.a_player) {
        player_.push_back({.id = member.a_id, .name = member.b_name, .exploit = member.e_exploit});
    }
    for (const SCMDRewardsInfo& good : reply.b_goods) {
        goods_.push_back(make<GuildWarRewardsGoods>(good.a_typeId, good.b_num, KONGBATTLE_REWARDS));
    }
    kind_ = KONGBATTLE_REWARDS;
    showLists();
}

void GuildRewardsController::onSiegeLists(const SCMD47016& reply) {
    player_.clear();
    goods_.clear();
    for (const SCMDSiegeExploitInfo& member : reply.a_player) {
        player_.push_back({.id = member.a_id, .name = member.b_name, .exploit = member.c_exploit});
    }
    for (const SCMDSiegeRewardInfo& good : reply.b_goods) {
        goods_.push_back(make<GuildWarRewardsGoods>(good.a_typeId, good.b_num, SIEGEBATTLE_REWARDS));
    }
    kind_ = SIEGEBATTLE_REWARDS;
    showLists();
}

void GuildRewardsController::showLists() {
    // Highest exploit first, with equal ones left in the server's order. The event carries no
    // lists, so sorting has to be done before it is raised.
    std::ranges::stable_sort(player_, std::ranges::greater{}, &GuildWarRewardsExploit::exploit);
    dispatcher.dispatchEvent(EventName::GUILD_REWARDS_LISTS);
}

void GuildRewardsController::onAssigned(int result, int typeId, int num) {
    toast(textOfCode(kAssignResults, result, kOtherResult));
    if (result != kDone) {
        return;
    }
    for (const Ref<GuildWarRewardsGoods>& good : goods_) {
        if (good->typeId == typeId) {
            // The number in the reply replaces the count and is not taken off it: a good shown
            // with 10 and a reply of 7 then shows 7. A type that is not in the list changes
            // nothing.
            good->setNum(num);
        }
    }
}

void GuildRewardsController::onAutoAssigned(int result, int kind) {
    toast(textOfCode(kAutoAssignResults, result, kOtherResult));
    if (result != kDone) {
        return;
    }
    // Of the reply only the code is used, so the new counts have to come from fresh lists. A
    // refusal has returned above and leaves the lists as they are.
    if (kind == KONGBATTLE_REWARDS) {
        askGuildWarLists();
    } else {
        send(47016);
    }
}

} // namespace korivan
