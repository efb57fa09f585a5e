/*
 * Turns server records into the state of the player's own role, then checks the stored values and
 * the events that follow. The fixture brings up the local store and the role controller and starts
 * logging four event names; a test then applies a record directly or pushes a packet by its
 * number. Results land in two shared objects, one for the role itself and one for its numbers,
 * such as money and attributes. Taking the log empties it, so a second take covers just what came
 * after the first.
 */
#include "game/role/roleUpdates.hpp"
#include "core/LocalDB.hpp"
#include "core/UpdateManager.hpp"
#include "game/arena/events.hpp"
#include "game/autofight/events.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/role/RoleController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "harness/ConnectedTest.hpp"
#include "harness/EventLog.hpp"
#include "harness/hex.hpp"

#include <cmath>

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoleUpdates : public ConnectedTest {
public:
    // The controller's instance is not kept; the call makes sure it exists before a packet is
    // pushed. Events outside this watch list do not reach the log, so an empty log speaks for
    // these four names alone.
    RoleUpdates() {
        LocalDB::init();
        RoleController::getInstance();
        log.watch(GameDispatcher::getInstance(), EventName::UPDATE_FIGURE_INFO, EventName::AOTO_FIGHT,
                  EventName::ROLE_UP_LEVEL, ArenaEvent::SHOW_UI_ARENA_VIEW);
    }

    // Just the level is filled in; the other fields of the packet go out with their default
    // values.
    void levelUpTo(int level) { server.push(13003, SCMD13003{.c_lev = level}); }

    PlayerBaseVo& role = ownRole();
    PlayerInfoVo& numbers = *RoleManager::getInstance().roleInfo;
    EventLog log;
};

TEST_F(RoleUpdates, TheLoginRecordFillsTheRoleFromItsBytes) {
    // Numbers are big-endian, and a text carries a two-byte length before it: 0002 4162 is "Ab".
    // Fields follow each other without separators, so adding or resizing one shifts whatever comes
    // after it.
    const Bytes body = hex("0000012C 000A 0014 00000007"              // scene, tile, id
                           "00000384 000003E8 00000032 00000064"      // health and mana
                           "0002 002B 00000005 00000009 03 0002 4162" // sex, level, experience, career, name
                           "0014 000A 0003 0004 0005 0006 0007 0008 0009 000B"     // attributes
                           "00000021 0001 47 01 02"                                // guild, post, camp
                           "00000001 00000002 00000003 00000004"                   // money
                           "05 0003 312E35 00C8 0320"                              // range, spirit, speeds
                           "00000063 00000001 00000002 00000003 00003E80 00000042" // looks and mount
                           "01 0000 0001 5A 0000"                                  // PK mode, title, spouse
                           "000001C2 00000006 00000007 08"                // PK value, honour, cultivation
                           "00000001 00000002 00000003 00000004 00000005" // resistances
                           "00000006 07 01 0000 00000009"                 // state, glow, suit, cause, score
                           "02 00000064 04 0002 0000000B 0000000C"        // VIP, mount level, titles
                           "01 02 03 04 05 06 07 08 00 0001 50"           // pearls, hot spring, post
                           "0002 01 00000064 04 000000FA"                 // fight values
                           "00000000 01 00000001 00000002 00000003 00000004 00000005 06 07 08");
    applyRoleRecord(mappingObject<SCMD13001>(body), false);

    EXPECT_EQ(numbers.lastSceneId, 300);
    EXPECT_EQ(std::tuple(role.x, role.y, role.id, role.isRole), std::tuple(10, 20, 7, true));
    EXPECT_EQ(std::tuple(role.hp(), role.maxHp(), role.lev(), role.name()), std::tuple(900, 1000, 43, "Ab"));
    EXPECT_EQ(std::tuple(numbers.liliang, numbers.tizhi, numbers.minjie, numbers.zhili),
              std::tuple(4, 5, 6, 7));
    EXPECT_EQ(std::tuple(numbers.glod(), numbers.silver(), numbers.copper(), numbers.lockCopper()),
              std::tuple(1, 2, 3, 4));
    // The spirit travels as text, not as a number: 0003 312E35 is the three characters "1.5".
    EXPECT_EQ(numbers.lingli(), 1.5);
    EXPECT_EQ(std::tuple(role.weapon(), role.horseTypeId(), role.peiou()), std::tuple(7, 16000, "Z"));
    // The body holds no colour, so the red of the name is worked out from other fields.
    EXPECT_EQ(std::tuple(role.nameColor(), role.isSit(), role.vipType()), std::tuple(0xFF0000U, true, 2));
    EXPECT_THAT(role.charmTitle(), ElementsAre(11, 12));
    // The body lists two fight values, 100 under index 1 and 250 under index 4; the total is their
    // sum, 350.
    EXPECT_EQ(numbers.fightingValue, 350);
    EXPECT_EQ(FightValueModel::getInstance().getFightValueByIndex(4), 250);
    // These come from the very end of the body, so they fail if any earlier field is read at the
    // wrong width.
    EXPECT_EQ(std::tuple(role.medalNum4(), role.fullStrengthenLv(), role.strapLv()), std::tuple(5, 6, 8));
    // Level 43 is the one whose hook opens the arena view on a level-up, so a hook run by mistake
    // would show here.
    EXPECT_THAT(log.take(), IsEmpty()) << "logging in at a level runs no hook";
}

TEST_F(RoleUpdates, OtherCausesLeaveThePositionAndRaiseTheirEvents) {
    for (const int cause : {1, 3, 4, 5, 9, 77}) {
        applyRoleRecord({.b_x = 5, .zo1_cause = cause}, false);
    }
    // The position is NaN until something sets it, so NaN proves that b_x = 5 was not taken over.
    // NaN differs even from itself, hence isnan instead of an equality check.
    EXPECT_TRUE(std::isnan(role.x));
    EXPECT_THAT(log.take(), ElementsAre("updateFigureInfo", "updateFigureInfo", "aoto_fight"));
}

TEST_F(RoleUpdates, HealthMayRiseWithItsLimit) {
    role.setMaxHp(1000);
    // Health of 1150 fits the new limit of 1200 but not the old one of 1000, so the limit has to
    // count before the health does.
    applyHealthAndMoney({.a_hp = 1150, .b_hp_lim = 1200});
    EXPECT_EQ(role.hp(), 1150);
}

TEST_F(RoleUpdates, ALevelUpLetsListenersTellTheGain) {
    role.setLev(10);
    numbers.setExpLim(1000);
    // Spirit text that is no number turns into NaN instead of stopping the packet. The 900
    // experience is the starting point for the gain worked out below.
    server.push(13002, SCMD13002{.a_exp = 900, .b_spirit = "junk"});
    EXPECT_TRUE(std::isnan(numbers.lingli()));

    int oldLimit = 0;
    int gain = 0;
    // The limit event has to come before the experience event, because the second listener needs
    // the old limit saved here. At this moment expLim() still returns the old value.
    numbers.addEventListener(PlayerInfoVo::CHANGEEXPLIM, &numbers,
                             [&](const PlayerInfoVo::ExpLimChange& change) {
                                 oldLimit = change.preExpLim;
                                 EXPECT_EQ(numbers.expLim(), oldLimit);
                             });
    // While this runs, exp() is already the new amount and curExp still the previous one. The gain
    // is what was missing to the old limit plus what the new level starts with: 150 + 1000 - 900 =
    // 250.
    numbers.addEventListener(PlayerInfoVo::CHANGEEXP, &numbers,
                             [&] { gain = numbers.exp() + oldLimit - numbers.curExp; });
    // Health 1200, mana 300, level 11, experience 150, experience limit 2000 and spirit 40, which
    // is a plain number in this packet.
    server.pushBody(13003, hex("000004B0 0000012C 000B 00000096 000007D0 00000028 00000000"));

    EXPECT_EQ(gain, 250);
    EXPECT_EQ(std::tuple(role.lev(), role.hp(), role.mp(), numbers.lingli()), std::tuple(11, 1200, 300, 40));
    EXPECT_THAT(log.take(), ElementsAre("role_up_level"));
}

TEST_F(RoleUpdates, AHookRunsAtItsExactLevelOnly) {
    role.setLev(42);
    // Going from 42 to 44 jumps over 43, and the hook of the skipped level is not made up for.
    levelUpTo(44);
    EXPECT_THAT(log.take(), ElementsAre("role_up_level"));
    // Coming down from 44 still counts as reaching 43: the hook depends on the level that arrives,
    // not on the direction, and runs before the general level event.
    levelUpTo(43);
    EXPECT_THAT(log.take(), ElementsAre("show_ui_arena_view", "role_up_level"));
}

TEST_F(RoleUpdates, ReachingLevelTwoIsReportedOnce) {
    // The ampersand and the Chinese characters have to be escaped in the request, or the name
    // would not come back whole from its field.
    role.setName("小白&");
    role.setLev(1);
    // Dropping back to 1 makes the second 2 a real change of level, yet one request is all that
    // goes out.
    for (const int level : {2, 1, 2}) {
        levelUpTo(level);
    }
    const auto reports = http.requests("user/beforelogin.php");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(fieldOf(reports[0], "step"), "7");
    EXPECT_EQ(fieldOf(reports[0], "playername"), "小白&");
    // Initialising the store again before reading shows that step 7 outlasts a fresh start.
    LocalDB::init();
    EXPECT_EQ(LocalDB::readStep(), 7);
}

TEST_F(RoleUpdates, CurrenciesScoresAndFlagsFollowTheirCodes) {
    numbers.setCopper(1200);
    // Type 2 is copper and the second 02 takes away: 1200 - 500 = 700.
    server.pushBody(13017, hex("02 02 000001F4 00"));
    server.push(13017, SCMD13017{.a_type = 1, .b_add = 1, .c_value = 8});
    server.push(13017, SCMD13017{.a_type = 5, .b_add = 1, .c_value = 9});
    server.push(13017, SCMD13017{.a_type = 3, .b_add = 1, .c_value = 50});
    // An operation code of 3 leaves the copper at 700.
    server.push(13017, SCMD13017{.a_type = 2, .b_add = 3, .c_value = 50});
    EXPECT_EQ(std::tuple(numbers.copper(), numbers.glod(), numbers.jifen()), std::tuple(700, 8, 9));

    // Code 3 comes twice and the later value, 13, wins. The unknown code 9 is passed over without
    // losing the pair behind it.
    server.push(13018, SCMD13018{{{1, 11}, {2, 12}, {3, 1}, {4, 14}, {5, 15}, {9, 19}, {3, 13}}});
    EXPECT_EQ(std::tuple(numbers.jingjiScore(), numbers.rongyu(), numbers.lockCopper(), numbers.xiuwei(),
                         numbers.lingli()),
              std::tuple(11, 12, 13, 14, 15));

    // Code 4 marks the tasks as changed and must leave the player's flag alone.
    server.push(13005, SCMD13005{4});
    EXPECT_TRUE(UpdateManager::getInstance().taskChanged());
    EXPECT_FALSE(UpdateManager::getInstance().playerChanged());
}

} // namespace
} // namespace korivan::test
