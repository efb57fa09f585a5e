/*
 * Checks the setters of the player records: what value they keep, what they derive from it and
 * which events they send. The tests watch a record through the log, and each take() yields the
 * events since the last one, so the order of setting and taking matters. Colour and cultivation
 * depend on the own role as well as on the record looked at, which is why the fixture holds both.
 */
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/role/records.hpp"
#include "harness/ClientTest.hpp"
#include "harness/EventLog.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Vo = PlayerBaseVo;

class PlayerRecords : public ClientTest {
public:
    // The ids differ so that the own role and the other player are not taken for the same one.
    PlayerRecords() {
        own.id = 1;
        other->id = 2;
    }

    PlayerBaseVo& own = ownRole();
    PlayerInfoVo& numbers = *RoleManager::getInstance().roleInfo;
    Ref<PlayerBaseVo> other = make<PlayerBaseVo>();
    EventLog log;
};

TEST_F(PlayerRecords, HealthIsCappedOnceThereIsALimit) {
    // No limit is set yet, so 150 is kept. A limit of 80 then cuts the health and announces this
    // before the limit itself.
    other->setHp(150);
    EXPECT_EQ(other->hp(), 150);

    log.watch(*other, Vo::CHANGEHP, Vo::CHANGEMAXHP);
    other->setMaxHp(80);
    EXPECT_EQ(other->hp(), 80);
    EXPECT_THAT(log.take(), ElementsAre("changeHP", "changeMaxHp"));

    other->setHp(150);
    EXPECT_EQ(other->hp(), 80);
    EXPECT_THAT(log.take(), ElementsAre("changeHP"));
}

TEST_F(PlayerRecords, TheFirstLevelAndSexAreSilentButANameNeverIs) {
    log.watch(*other, Vo::CHANGELEV, Vo::SEX_CHANGE, Vo::CHANGENAME);
    other->setLev(35);
    other->setSex(2);
    EXPECT_THAT(log.take(), IsEmpty());

    other->setLev(36);
    // The same level again sends nothing, whereas the empty name below is announced although the
    // record had no name before.
    other->setLev(36);
    other->setSex(1);
    other->setName("");
    EXPECT_THAT(log.take(), ElementsAre("changeLev", "sex_change", "changeName"));
}

TEST_F(PlayerRecords, ThePkValueColoursTheNameUnlessItIsGrey) {
    // The values lie at the edges of the ranges: 90 is still white and 91 is not, 299 and 300
    // differ, and 599 is the last red before black at 600.
    const std::pair<int, unsigned> cases[] = {{90, 0xFFFFFF},  {91, 0xFFF68F},  {299, 0xFFF68F},
                                              {300, 0xFF6666}, {450, 0xFF0000}, {599, 0xFF0000},
                                              {600, 0x000000}};
    for (const auto& [evil, color] : cases) {
        other->setEvil(evil);
        EXPECT_EQ(other->nameColor(), color) << evil;
    }
    // State 4 greys the name whatever the PK value. Leaving it brings the colour back without the
    // value being set again.
    other->setState(4);
    other->setEvil(450);
    EXPECT_EQ(other->nameColor(), 0x686A6AU);
    other->setState(0);
    EXPECT_EQ(other->nameColor(), 0xFF0000U);
}

TEST_F(PlayerRecords, PkGroupsTellFriendFromFoe) {
    struct Case {
        int ownGroup;
        int group;
        const char* guild;
        unsigned color;
    };
    // The guild goes before the group: groups 13 and 14 are white within the same guild, and group
    // 100 is red towards its like from another guild. An own group of 0 leaves the colour to the
    // PK value.
    const Case cases[] = {{8, 8, "", 0xFFFFFF},   {8, 9, "", 0xFF0000},     {8, 10, "", 0x686A6A},
                          {9, 8, "", 0xFF0000},   {9, 10, "", 0x686A6A},    {10, 8, "", 0xFF0000},
                          {10, 9, "", 0x686A6A},  {0, 9, "", 0xFFF68F},     {12, 11, "", 0xFF0000},
                          {11, 12, "", 0x0098FF}, {13, 14, "甲", 0xFFFFFF}, {100, 100, "乙", 0xFF0000}};
    own.setBangName("甲");
    for (const Case& c : cases) {
        own.setPKgroup(c.ownGroup);
        other->setPKgroup(c.group);
        other->setBangName(c.guild);
        // By itself 100 gives 0xFFF68F, so the other colours in the table must come from the
        // groups or guilds.
        other->setEvil(100);
        EXPECT_EQ(other->nameColor(), c.color) << c.ownGroup << " sees " << c.group;
    }
}

TEST_F(PlayerRecords, TheLeaderFlagCarriesPkGroupsToo) {
    log.watch(*other, Vo::CHANGE_LEADER, Vo::CHANGE_SIEGE_STATE);
    // 14 is no leader's rank but a PK group, so it goes there and the leader flag stays 0.
    other->setIsLeader(14);
    EXPECT_EQ(other->PKgroup(), 14);
    EXPECT_EQ(other->isLeader(), 0);
    EXPECT_EQ(other->siegeState(), 1);
    EXPECT_THAT(log.take(), ElementsAre("change_offanddef", "change_offanddef"));

    // The group is announced even though it is 14 already.
    other->setPKgroup(14);
    EXPECT_THAT(log.take(), ElementsAre("change_offanddef"));

    // A real leader's value clears the group that the same setter stored before.
    other->setIsLeader(1);
    EXPECT_EQ(other->PKgroup(), 0);
    EXPECT_EQ(other->siegeState(), 2);
    EXPECT_EQ(log.take().back(), "change_leader");
}

TEST_F(PlayerRecords, OnlyTheOwnRoleCultivatesBySitting) {
    own.setState(6);
    other->setState(6);
    EXPECT_TRUE(other->isSit());
    EXPECT_EQ(own.cultivationState(), 1);
    EXPECT_EQ(other->cultivationState(), 2);

    own.setCultivationState(3);
    // Standing up does not reset a cultivation state that was set directly.
    own.setState(0);
    EXPECT_EQ(own.cultivationState(), 3);
}

TEST_F(PlayerRecords, MedalsAreAnnouncedTogetherByTheLast) {
    log.watch(*other, Vo::MEDAL_CHANGE);
    // The second and third medals change in silence. The two calls for the fourth send one event
    // between them.
    other->setMedalNum2(3);
    other->setMedalNum3(0);
    EXPECT_THAT(log.take(), IsEmpty());
    other->setMedalNum4(0);
    other->setMedalNum4(0);
    EXPECT_THAT(log.take(), ElementsAre("medal_change"));
}

TEST_F(PlayerRecords, TheFirstGainOfSpiritOrCultivationIsNoGain) {
    // Each pair is the value set and the earlier value then remembered. A remembered 0 counts as
    // none: after 30 has stored the 0 before it, 60 is taken for a first value and stores itself,
    // so no gain appears.
    const std::pair<int, int> steps[] = {{100, 100}, {150, 100}, {0, 150}, {30, 0}, {60, 60}};
    for (const auto& [value, before] : steps) {
        numbers.setLingli(value);
        numbers.setXiuwei(value);
        EXPECT_EQ(numbers.curLingli, before) << value;
        EXPECT_EQ(numbers.curXiuWei, before) << value;
    }
}

TEST_F(PlayerRecords, MoneyIsAnnouncedOnEverySetAndScoresOnChange) {
    log.watch(numbers, PlayerInfoVo::CHANGE_JIN, PlayerInfoVo::PROPERTY_UPDATE, PlayerInfoVo::CHANGE_RONGYU,
              PlayerInfoVo::CHANGEEXP);
    // The values are 0 already. Money and attack are announced all the same, honour and experience
    // are not.
    numbers.setGlod(0);
    numbers.setMaxAttack(0);
    numbers.setRongyu(0);
    numbers.setExp(0);
    EXPECT_THAT(log.take(), ElementsAre("changeJin", "property_update"));

    // Each amount fits into 32 signed bits but their sum of 4,000,000,000 does not, so the total
    // needs a wider type.
    numbers.setCopper(2'000'000'000);
    numbers.setLockCopper(2'000'000'000);
    EXPECT_GT(numbers.allcopper(), 2'000'000'000);
}

} // namespace
} // namespace korivan::test
