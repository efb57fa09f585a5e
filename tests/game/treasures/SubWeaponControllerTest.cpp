/*
 * Checks the traffic between the treasure events on the bus and the 46000 range of messages. A
 * test dispatches an event and reads the request it causes, or pushes a reply and looks at the
 * answers on the bus, the model, the purse and the screen. The own treasure ends up in
 * SubweaponModel, while another role's is handed over in the SUBWEAPON_INFO_BACK answer. The base
 * fixture has already entered the world, so one request for the own treasure is waiting when a
 * test begins.
 */
#include "core/GameDispatcher.hpp"
#include "game/role/RoleManager.hpp"
#include "game/session/events.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "game/treasures/records.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"

#include <variant>

namespace korivan::test {
namespace {

constexpr int kOther = 5005;

class SubWeaponControllerTest : public InWorld {
protected:
    // An empty name stands for a role that has no treasure, and the answer then carries none.
    static SCMD46000 treasureOf(int roleId, std::string name = "天权剑") {
        return {.a_playerId = roleId, .b_subWeaponName = std::move(name), .g_familiarLev = 4};
    }

    // The position names the view that asks. It comes back with the answer, so the client has to
    // remember it while the request is under way.
    void ask(int roleId, std::string pos = {}) {
        bus().dispatchEvent(EventName::SUBWEAPON_GETINFO, {.id = roleId, .pos = std::move(pos)});
    }

    PlayerInfoVo& purse() { return *RoleManager::getInstance().roleInfo; }
};

TEST_F(SubWeaponControllerTest, TheFirstGameStartAsksForTheOwnTreasureOnce) {
    EXPECT_EQ(std::ranges::count(startUpRequests, 46000), 1);
    // A repeated GAME_START must not ask again; the one request dates from entering the world.
    bus().dispatchEvent(EventName::GAME_START);
    server.expectNone(46000);
}

TEST_F(SubWeaponControllerTest, EachReplyTakesThePositionOfItsOwnRequest) {
    // Listening starts before the first reply is pushed, so the indexes into the answers follow
    // the order of the replies.
    Heard answers(bus(), EventName::SUBWEAPON_INFO_BACK);
    ask(kOther, kPosPlayerView);
    EXPECT_EQ(server.expect<CCMD46000>().a_roleId, kOther);
    ask(role.d_id);
    server.expect<CCMD46000>();
    // The ranking view asks through 46010 with the same body as 46000, and its reply has a record
    // type of its own.
    ask(kOther, kPosRankView);
    EXPECT_EQ(server.expect<CCMD46000>(46010).a_roleId, kOther);

    // Nothing carried: ignored, and the requests still wait.
    server.push(46000, SCMD46000{});
    EXPECT_EQ(answers.count(), 0);
    // Replies come in a different order from the requests, so they are matched by role and
    // message, not by arrival.
    server.push(46000, treasureOf(role.d_id));
    server.push(46010, SCMD46010{.a_userID = kOther, .b_subweaponName = "摇光剑", .c_familiarLev = 7});
    server.push(46000, treasureOf(kOther, ""));
    ASSERT_EQ(answers.count(), 3);
    // The start-up request was the first for the own role.
    EXPECT_EQ(answers.all[0].pos, kPosController);
    // The own treasure is not part of the answer; whoever hears it reads the model instead.
    EXPECT_FALSE(answers.all[0].subweaponVO);
    ASSERT_TRUE(SubweaponModel::getInstance().subweaponVO);
    EXPECT_EQ(SubweaponModel::getInstance().subweaponVO->subWeaponName, "天权剑");
    EXPECT_EQ(answers.all[1].pos, kPosRankView);
    ASSERT_TRUE(answers.all[1].subweaponVO);
    EXPECT_EQ(answers.all[1].subweaponVO->familiarLev, 7);
    // The other player has no treasure.
    EXPECT_EQ(answers.all[2].pos, kPosPlayerView);
    EXPECT_FALSE(answers.all[2].subweaponVO);

    // No request for this role is waiting any more. The answer still goes out with an empty
    // position, and the model keeps the own treasure.
    server.push(46000, treasureOf(kOther));
    ASSERT_EQ(answers.count(), 4);
    EXPECT_EQ(answers.all[3].pos, "");
    ASSERT_TRUE(answers.all[3].subweaponVO);
    EXPECT_EQ(SubweaponModel::getInstance().subweaponVO->playerId, role.d_id);
}

TEST_F(SubWeaponControllerTest, RaisingRequestsCarryTheirChoices) {
    bus().dispatchEvent(EventName::SUBWEAPON_UPCOLOR, {.isAuto = 1});
    EXPECT_EQ(server.expect<CCMD46002>().isAuto, 1);
    // The model's setting outweighs the event: with isAuto 0 dispatched, the request still carries
    // 1.
    SubweaponModel::getInstance().isAutoBuyUpStep = true;
    bus().dispatchEvent(EventName::SUBWEAPON_UPSTEP, {.isAuto = 0});
    EXPECT_EQ(server.expect<CCMD46003>().isAuto, 1);
    bus().dispatchEvent(EventName::SUBWEAPON_UPFAMILIAR, {.operaType = 2, .isAuto = 1});
    const auto familiar = server.expect<CCMD46004>();
    EXPECT_EQ(familiar.a_operaType, 2);
    EXPECT_EQ(familiar.b_auto, 1);
    bus().dispatchEvent(EventName::SUBWEAPON_UPTOP, {.isAuto = 0});
    EXPECT_EQ(server.expect<CCMD46005>().a_isAuto, 0);
    bus().dispatchEvent(EventName::SUBWEAPON_FRESH_PROP, {.operaType = 1, .isAuto = 1});
    // A wash is sent as 46006 but shares the record of 46004, so the number has to be given
    // explicitly.
    EXPECT_EQ(server.expect<CCMD46004>(46006).a_operaType, 1);
    bus().dispatchEvent(EventName::SUBWEAPON_CHOOSE_PROP, {.operaType = 2});
    EXPECT_EQ(server.expect<CCMD46007>().a_changeType, 2);
    // The two ids differ so that a swap would show: typeId becomes a_skillTypeId and id becomes
    // b_skillId.
    bus().dispatchEvent(EventName::SUBWEAPON_LEARNSKILL, {.id = 77, .typeId = 32038});
    const auto learn = server.expect<CCMD46008>();
    EXPECT_EQ(learn.a_skillTypeId, 32038);
    EXPECT_EQ(learn.b_skillId, 77);
}

TEST_F(SubWeaponControllerTest, RaisingRepliesTellTheirResultsAndWriteThePurseWhateverTheResult) {
    // The replies are held by value, so that each lives while it is sent.
    using Reply = std::variant<SCMD46002, SCMD46003, SCMD46005, SCMD46008>;
    const struct {
        int command;
        Reply reply;
        const char* text;
        // Whether the client asks for its own treasure again. In these rows that follows results 0
        // and 1, where an attempt was made, and not the refusals.
        bool followUp;
    } cases[] = {
        {46002, SCMD46002{.a_resultCode = 0, .d_colorLuck = 15, .e_colorLuckMax = 20, .f_gold = 11},
         "提升失败，幸运值增加5点", true},
        {46002, SCMD46002{.a_resultCode = 0, .d_colorLuck = 20, .e_colorLuckMax = 20, .f_gold = 12}, "失败",
         true},
        {46002, SCMD46002{.a_resultCode = 1, .f_gold = 13}, "成功", true},
        {46002, SCMD46002{.a_resultCode = 3, .f_gold = 14}, "铜币不足", false},
        {46002, SCMD46002{.a_resultCode = 6, .f_gold = 15}, "您身上的元宝不足以支付自动购买的费用。", false},
        {46003, SCMD46003{.a_resultCode = 2, .g_gold = 16}, "角色等级不足", false},
        {46003, SCMD46003{.a_resultCode = 1, .g_gold = 17}, "成功", true},
        {46005, SCMD46005{.a_resultCode = 2, .h_gold = 18}, "熟练度未满", false},
        {46005, SCMD46005{.a_resultCode = 0, .f_familiarLuck = 1, .g_familiarLuckMax = 9, .h_gold = 19},
         "提升失败，幸运值增加5点", true},
        {46008, SCMD46008{.a_resultCode = 4, .b_xiuwei = 30, .c_gold = 20}, "修为不足", false},
        {46008, SCMD46008{.a_resultCode = 1, .b_xiuwei = 31, .c_gold = 21}, "成功", true},
    };
    // Matches the gold in the rows, which rises by one from 11 to 21. A reply that failed to write
    // the purse would leave the previous row's value and be noticed.
    int gold = 11;
    for (const auto& [command, reply, text, followUp] : cases) {
        // The visit hands push() the concrete record type held by the variant. The init capture
        // copies the structured binding into the lambda.
        std::visit([this, command = command](const auto& record) { server.push(command, record); }, reply);
        EXPECT_TRUE(screen.shows(text)) << command << " " << text;
        EXPECT_EQ(purse().glod(), gold++) << command << " " << text;
        // expect() takes the follow-up request away, so the check after it also catches a second
        // one.
        if (followUp) {
            EXPECT_EQ(server.expect<CCMD46000>().a_roleId, role.d_id) << text;
        }
        server.expectNone(46000);
        // Gives the message time to go. Texts such as 成功 occur in several rows and could otherwise
        // be found left over from an earlier one.
        advance(4000);
    }
    // The value of the last row; the refused 46008 before it carried 30.
    EXPECT_EQ(purse().xiuwei(), 31);
}

TEST_F(SubWeaponControllerTest, FamiliarityAndWashRepliesChangeTheOwnTreasure) {
    server.push(46000, treasureOf(role.d_id));
    // Registered after the treasure is loaded, so the count covers the replies below and not the
    // loading.
    Heard changes(bus(), EventName::SUBWEAPON_CHANGE);
    // Result 2 reports missing stones, yet the familiarity it carries is stored all the same.
    server.push(46004,
                SCMD46004{.a_resultCode = 2, .b_familiar = 30, .c_familiarMax = 100, .d_familiarLev = 4});
    EXPECT_TRUE(screen.shows("背包没精炼石"));
    EXPECT_EQ(SubweaponModel::getInstance().subweaponVO->familiar, 30);
    server.push(46004,
                SCMD46004{.a_resultCode = 1, .b_familiar = 31, .c_familiarMax = 100, .d_familiarLev = 4});
    EXPECT_EQ(SubweaponModel::getInstance().subweaponVO->familiar, 31);

    // A refused wash also writes what it carries: gold, the spirit power sent as text and turned
    // into the number 4321, and the washed properties.
    server.push(46006, SCMD46006{.a_resultCode = 2,
                                 .b_gold = 5,
                                 .d1_lingli = "4321",
                                 .e_Prop1Arr = {{.a_propId = 1, .b_propValue = 3}},
                                 .f_Prop2Arr = {{.a_propId = 1, .b_propValue = 8}},
                                 .g_proChangeArr = {{.a_propId = 1, .b_changeState = 1}}});
    EXPECT_TRUE(screen.shows("灵力不足"));
    EXPECT_EQ(purse().glod(), 5);
    EXPECT_EQ(purse().lingli(), 4321);
    EXPECT_EQ(SubweaponModel::getInstance().subweaponVO->Prop2Arr.size(), 1U);
    // Saving the wash replaces the current properties, so property 1 goes from 3 to 8, and empties
    // both lists that described the pending choice.
    server.push(46007, SCMD46007{{{.a_propId = 1, .b_propValue = 8}}});
    const SubweaponVO& own = *SubweaponModel::getInstance().subweaponVO;
    EXPECT_EQ(own.Prop1Arr.at(0).b_propValue, 8);
    EXPECT_TRUE(own.Prop2Arr.empty());
    EXPECT_TRUE(own.proChangeArr.empty());
    // One change for each of the four replies: two of 46004, then 46006 and 46007.
    EXPECT_EQ(changes.count(), 4);
}

} // namespace
} // namespace korivan::test
