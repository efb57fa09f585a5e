#include "core/GameDispatcher.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "game/role/ownRole.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/guild.hpp"

namespace korivan::test {
namespace {

/// Two players of level 30 with copper enough to found a guild.
class GuildMembership : public WithStandIn {
protected:
    GuildMembership() {
        role.record.j_level = 30;
        role.record.z3_tong = 100'000;
    }

    HeadlessClient& addMember(const std::string& name) {
        standin::Role& other = addRole({.name = name});
        other.record.j_level = 25;
        return addPlayer(other);
    }
};

TEST_F(GuildMembership, OneFoundsAGuildAndApprovesTheOthersApplication) {
    HeadlessClient& second = addMember("林月如");
    const int copper = role.record.z3_tong + role.record.z3a_lockCopper;
    advance(2000);
    bus().dispatchEvent(EventName::GUILD_CREATE,
                        {.guildName = "青云门", .creator = role.name(), .coin = 80'000});
    advance(500);
    EXPECT_TRUE(screen.shows("成功创建帮派"));
    EXPECT_EQ(ownRole().bangName(), "青云门");
    EXPECT_EQ(ownRole().bangCareer, 1);
    const int guildId = ownRole().bangID;
    ASSERT_NE(guildId, 0);
    EXPECT_EQ(role.record.z3_tong + role.record.z3a_lockCopper, copper - 80'000);
    ASSERT_TRUE(GuildModel::getInstance().info);
    EXPECT_EQ(GuildModel::getInstance().info->k_chief, role.name());
    ASSERT_TRUE(GuildModel::getInstance().departments);
    EXPECT_EQ(GuildModel::getInstance().departments->data.size(), 4U);

    second.run([&] { bus().dispatchEvent(EventName::GUILD_JOIN_GUILD, guildId); });
    advance(500);
    EXPECT_TRUE(second.screen.shows("申请成功"));
    second.run([&] { bus().dispatchEvent(EventName::GUILD_JOIN_GUILD, guildId); });
    advance(500);
    EXPECT_TRUE(second.screen.shows("已申请加入"));

    bus().dispatchEvent(EventName::SHOW_UI_FACTION);
    advance(500);
    ASSERT_EQ(GuildModel::getInstance().applications.size(), 1U);
    bus().dispatchEvent(EventName::GUILD_APPROVE_REQUESITION, GuildModel::getInstance().applications);
    advance(500);
    EXPECT_TRUE(screen.shows("操作完成"));
    EXPECT_TRUE(GuildModel::getInstance().applications.empty());
    const auto& members = GuildModel::getInstance().members;
    ASSERT_EQ(members.size(), 2U);
    EXPECT_EQ(members[0].b_name, role.name()) << "the chief comes first";
    EXPECT_EQ(members[1].b_name, "林月如");
    EXPECT_EQ(GuildModel::getInstance().welfare, 1300U + 1000U);
    EXPECT_EQ(standin::guildOf(*standIn.findRole("林月如"))->name, "青云门");
}

} // namespace
} // namespace korivan::test
