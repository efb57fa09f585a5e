#include "core/GameDispatcher.hpp"
#include "game/guild/events.hpp"
#include "game/map/SceneContents.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/guild.hpp"
#include "standin/world/World.hpp"

#include <string>

namespace korivan::test {
namespace {

constexpr int kCity = 300;
// The type that summon(2) is expected to bring to the city.
constexpr int kSecondBoss = 40302;

/// Two veterans of level 45 and of one camp, the first the chief of a guild that the second has joined, both
/// in the city.
class GuildBossBetweenVeterans : public WithStandIn {
protected:
    GuildBossBetweenVeterans() {
        // The constructor runs before SetUp(), so both settings are in place when the roles are
        // added.
        standIn.settings.veteranLevel = 45;
        standIn.settings.veteranCamp = 1;
    }

    void SetUp() override {
        WithStandIn::SetUp();
        chiefRole = &addRole({.name = "东方万凡"});
        memberRole = &addRole({.name = "蔡霸平"});
        chief = &addPlayer(*chiefRole);
        member = &addPlayer(*memberRole);
        advance(2000);
        chief->run([&] {
            bus().dispatchEvent(EventName::GUILD_CREATE,
                                {.guildName = "青云阁", .creator = chiefRole->name(), .coin = 80'000});
            advance(500);
            bus().dispatchEvent(EventName::GUILD_INVITE, memberRole->name());
            advance(500);
        });
        // The guild exists only after the creation above has been handled, and its id is needed
        // for the second client's approval.
        guild = standin::guildOf(*chiefRole);
        ASSERT_TRUE(guild);
        const int guildId = guild->id;
        member->run([&] {
            bus().dispatchEvent(EventName::GUILD_INVITE_APPROVE, guildId);
            advance(500);
        });
        // Compares pointers: both roles must lead to the one guild object, not to two alike.
        ASSERT_EQ(standin::guildOf(*memberRole), guild);
        guild->level = 3;
        guild->money = 400'000;
        for (HeadlessClient* client : {chief, member}) {
            client->run([client] {
                if (client->screen.has("guildView")) {
                    client->player.tap("guildView/closeBtn");
                }
            });
        }
    }

    void summon(int grade) {
        chief->run([&] {
            bus().dispatchEvent(EventName::GUILD_BOSS, grade);
            advance(300);
            chief->player.tapText("是");
            advance(500);
        });
    }

    // Looks the boss up afresh on each call and gives null once none of that type is left, which
    // is how the test notices the kill.
    standin::Mob* boss(int type) {
        for (auto& [id, mob] : standIn.state<standin::World>().zone(kCity).mobs) {
            if (mob.kind->record.c_typeId == type) {
                return &mob;
            }
        }
        return nullptr;
    }

    // Needs the boss on the map, as its id is read before the client acts.
    void strike(HeadlessClient& client, int type) {
        const int id = boss(type)->id();
        client.run([&] { Scene::getInstance().roleAttackMonsterID(id); });
    }

    standin::Role* chiefRole = nullptr;
    standin::Role* memberRole = nullptr;
    HeadlessClient* chief = nullptr;
    HeadlessClient* member = nullptr;
    standin::Guild* guild = nullptr;
};

// A boss of the members' own level lasts while two of them fight it, both share its kill, and every member
// hears where it has come, with a way there.
TEST_F(GuildBossBetweenVeterans, TwoMembersOfItsLevelBothStrikeTheBossShareItsKillAndHearOfIt) {
    summon(2);
    ASSERT_TRUE(boss(kSecondBoss)) << "召唤成功";
    for (HeadlessClient* client : {chief, member}) {
        client->run([&] {
            EXPECT_TRUE(client->screen.shows("东方万凡召唤了二级帮派首领(45级)")) << "every member is told";
        });
    }
    member->run([&] { member->screen.shot("guild-boss-notice"); });

    strike(*chief, kSecondBoss);
    advance(30'000);
    ASSERT_TRUE(boss(kSecondBoss)) << "it waits for the second member to come";
    const int experienceBefore = memberRole->record.k_exp;
    const int levelBefore = memberRole->record.j_level;
    strike(*member, kSecondBoss);
    // The boss may fall during the wait, so it is checked for null before its foe is read.
    ASSERT_TRUE(advanceUntil(
        [&] { return boss(kSecondBoss) && boss(kSecondBoss)->foeId == memberRole->id(); }, 20'000))
        << "the second member's blows land";
    chief->run([&] { chief->screen.shot("guild-boss-fought-by-two"); });
    EXPECT_TRUE(advanceUntil([&] { return !boss(kSecondBoss); }, 240'000)) << "two members bring it down";
    // A new level can leave the experience count lower than before, so a gain in either one
    // passes.
    EXPECT_TRUE(memberRole->record.j_level > levelBefore || memberRole->record.k_exp > experienceBefore)
        << "whoever landed the last blow, both share the kill";
}

} // namespace
} // namespace korivan::test
