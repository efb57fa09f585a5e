// The guild controller's share of the guild skills: the two lists and the level-ups. The server numbers the
// skills from 1; the client from 10.

#include "game/guild/GuildController.hpp"
#include "game/guild/GuildDutyPages.hpp"
#include "game/guild/GuildSkillInfoData.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildSkillPanel.hpp"
#include "game/guild/view/GuildView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/messages/toastResult.hpp"

#include <algorithm>

namespace korivan {
namespace {

const GuildController::Part kSkills{&GuildController::listenToSkills};

constexpr int kSuccess = 1;
constexpr int kOffset = SCMDSkillInfo::kClientOffset;

constexpr CodeText kBasicResults[] = {
    {0, "操作错误"},         {1, "技能升级成功"},     {2, "您不属于本帮派"},     {3, "您不是帮主"},
    {4, "技能等级已为最高"}, {5, "当前帮派等级不足"}, {6, "帮派升级技能点不足"}, {7, "帮派资金不足"},
};
constexpr CodeText kAdvancedResults[] = {
    {0, "操作错误"},         {1, "技能升级成功"},     {2, "您不属于本帮派"}, {3, "您不是帮主"},
    {4, "技能等级已为最高"}, {5, "当前帮派等级不足"}, {6, "帮派技能令不足"}, {7, "帮派资金不足"},
};

/// Into the client's numbering. A server id that would overflow is beyond every skill anyway.
std::vector<SCMDSkillInfo> renumbered(std::vector<SCMDSkillInfo> records) {
    for (SCMDSkillInfo& record : records) {
        record.a_id = record.a_id <= GuildSkillInfoData::kLast ? record.a_id + kOffset : 0;
    }
    return records;
}

} // namespace

void GuildController::listenToSkills() {
    dispatcher.addEventListener(EventName::GUILD_SKILL_LEVEL_UP, this,
                                &GuildController::onSkillLevelUpEventHandler);
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(40031, this, &GuildController::onLoadSkillInfoHandler);
    socket.addCmdListener(40026, this, &GuildController::onLoadAdvSkillInfoHandler);
    socket.addCmdListener(40032, this, &GuildController::onSkillLevelUpHandler);
    socket.addCmdListener(40027, this, &GuildController::onAdvSkillLevelUpHandler);
}

void GuildController::loadSkillInfo(int guildId) const {
    send(40031, CCMD40031{.a_guildId = guildId});
}

void GuildController::loadAdvSkillInfo(int guildId) const {
    send(40026, CCMD40026{.a_guildId = guildId});
}

/// The warehouse comes with the first basic skill: each list says afresh whether the guild has it, and a list
/// without that skill hides the button again, whatever the panel still remembers of it.
void GuildController::onLoadSkillInfoHandler(const SCMD40031& reply) {
    const std::vector<SCMDSkillInfo> records = renumbered(reply.b_records);
    if (guildView_) {
        guildView_->setWarehouseShown(std::ranges::any_of(records, [](const SCMDSkillInfo& record) {
            return record.a_id == GuildSkillInfoData::kFirstBasic && record.c_level > 0;
        }));
    }
    GuildSkillPanel& panel = *dutyPages().skills;
    panel.updateSkillPoint(reply.a_skillPoint);
    panel.updateBasicSkillInfo(records);
}

void GuildController::onLoadAdvSkillInfoHandler(const SCMD40026& reply) {
    GuildSkillPanel& panel = *dutyPages().skills;
    panel.updateSkillToken(reply.a_token);
    panel.updateAdvSkillInfo(renumbered(reply.b_records));
    dispatcher.dispatchEvent(EventName::GUILD_SKILL_LEVEL_UP_SUCCESFULL);
}

void GuildController::onSkillLevelUpEventHandler(const SCMDSkillInfo& skill) {
    if (GuildSkillInfoData::isBasic(skill.a_id)) {
        skillLevelUp(skill.a_id - kOffset, skill.c_level);
    } else if (GuildSkillInfoData::isAdvanced(skill.a_id)) {
        advSkillLevelUp(skill.a_id - kOffset, skill.c_level);
    }
}

void GuildController::skillLevelUp(int skillId, int level) const {
    send(40032, CCMD40032{.a_guildId = guildId(), .b_skillId = skillId, .c_level = level});
}

void GuildController::advSkillLevelUp(int skillId, int level) const {
    send(40027, CCMD40027{.a_guildId = guildId(), .b_skillId = skillId, .c_level = level});
}

void GuildController::onSkillLevelUpHandler(const SCMD40032& reply) const {
    afterSkillLevelUp(reply.a_result);
    toastResult(kBasicResults, reply.a_result);
}

void GuildController::onAdvSkillLevelUpHandler(const SCMD40027& reply) const {
    afterSkillLevelUp(reply.a_result);
    toastResult(kAdvancedResults, reply.a_result);
}

/// The advanced list's arrival redraws the chosen skill.
void GuildController::afterSkillLevelUp(int result) const {
    if (result == kSuccess) {
        loadSkillInfo(guildId());
        loadAdvSkillInfo(guildId());
        loadGuildInfo(guildId());
    }
}

} // namespace korivan
