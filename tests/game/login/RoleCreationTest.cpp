#include "core/BlockWordHelper.hpp"
#include "game/login/LoginFixture.hpp"
#include "game/login/roleNames.hpp"
#include "game/login/view/CreateRole.hpp"
#include "game/login/view/LoginWait.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/GameManager.hpp"
#include "harness/startUp.hpp"
#include "platform/Input.hpp"
#include "platform/Random.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"

#include <fmt/format.h>
#include <set>

namespace korivan::test {
namespace {

class RoleNames : public ClientTest {};

TEST_F(RoleNames, TheFirstRuleThatFailsGivesItsText) {
    // Of the names below, 大坏蛋 alone contains this word. The names agMb, 卖元宝 and KORIVAN have to be
    // refused without its help.
    BlockWordHelper::setDicTC({"坏蛋"});
    const char* const signs = "只能填入中文,字母及数字";
    const char* const sensitive = "含有敏感词！";
    const char* const length = "角色名长度不正确！";
    // The length cases fit a count of two for a Chinese character and one for a letter or digit,
    // with 4 to 10 admitted: 侠a makes 3 and 李白 4, 一二三四五 makes 10 and abcdefghijk 11.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"", "请输入您的昵称"},
        {"_", signs},
        {"\"", signs},
        {"gm 好", signs},
        {"【侠】", signs},
        {"agMb", sensitive},
        {"卖元宝", sensitive},
        {"KORIVAN", sensitive},
        {"大坏蛋", sensitive},
        {"侠a", length},
        {"一二三四五六", length},
        {"abcdefghijk", length},
        {"李白", ""},
        {"一二三四五", ""},
        {"ab12", ""},
    };
    for (const auto& [name, text] : cases) {
        // A name that passes gives no text at all; value_or turns that into the empty text of the
        // last three cases.
        EXPECT_EQ(nameCheck(name).value_or(""), text) << name;
    }
}

TEST_F(RoleNames, ARandomNameTakesOnePartFromEachPoolOfItsSex) {
    // A name uses up three draws, so the twelve values serve the four calls below in order. A draw
    // of 0 takes the first entry of a pool and 0.999 the last: both sexes get 司马 and then 荆,
    // followed by parts of their own.
    Random::getInstance().queue({0, 0, 0, 0.999, 0.999, 0.999, 0, 0, 0, 0.999, 0.999, 0.999});
    EXPECT_EQ(getAutoFillName(false), "司马峰败");
    EXPECT_EQ(getAutoFillName(false), "荆尘空");
    EXPECT_EQ(getAutoFillName(true), "司马思烟");
    EXPECT_EQ(getAutoFillName(true), "荆静夜");
}

// Starts on the creation screen, reached by the channel login. That login leaves its answer in
// config().parameters, which the tests compare with the request or use to find the account.
class RoleCreation : public LoginFixture {
protected:
    void SetUp() override {
        start("lumora");
        player.tap("__enterBtn");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to tap a
        // screen that never came.
        ASSERT_TRUE(advanceUntil([this] { return screen.has<CreateRole>(); }));
    }
};

TEST_F(RoleCreation, EachAvatarSendsItsCareerAndSex) {
    EXPECT_TRUE(screen.shows("点此进入游戏"));
    // This reply leaves the creation screen open, which the loops need: they send the same name
    // for six avatars in turn.
    http.reply("reg.php", "0");
    player.fill("__nameInput", "李白");
    const Json& login = config().parameters;
    // The digit in an avatar's name is not always its career: __role21 has to send career=4 and
    // sex=1.
    for (const auto& [digit, career] : {std::pair(1, 1), {2, 4}, {3, 3}}) {
        for (const int sex : {1, 2}) {
            player.tap(fmt::format("__role{}{}", digit, sex));
            screen.shot(fmt::format("create-role-{}{}", digit, sex));
            player.tap("__intobtn");
            // The requests of earlier rounds stay in the list, so the last one belongs to this
            // tap.
            const HttpRequest request = http.requests("http://s.test/flash/reg.php").back();
            EXPECT_EQ(request.method, HttpRequest::Method::Get);
            // The form is compared as one text, which also fixes the order of its fields. Decoding
            // it lets the name be written as 李白.
            EXPECT_EQ(
                url::decode(url::encodeForm(request.fields)),
                fmt::format(
                    "accid={}&accname={}&sn=9&realm=100&career={}&sex={}&name=李白&ticket={}&ac=reg&tstamp={}",
                    login["accid"].toInt(), login["accname"].toString(), career, sex,
                    login["ticket"].toString(), login["tstamp"].toInt()));
        }
    }
}

TEST_F(RoleCreation, ARefusalOrAFailureIsExplainedAndAllowsAnotherTry) {
    player.tap("__nameInput");
    EXPECT_EQ(screen.textOf("__hints"), "请输入角色名");
    player.fill("__nameInput", "侠");
    EXPECT_FALSE(screen.has("__hints"));
    // Enter has to run the same check as the button. One Chinese character is too short, so the
    // client refuses it by itself and nothing reaches the web.
    player.key(KeyCode::ENTER);
    EXPECT_EQ(screen.textOf("__hints"), "角色名长度不正确！");
    EXPECT_TRUE(http.requests("reg.php").empty());

    // This name passes the client's check and is refused by the web API, because a role already
    // bears it. The replies scripted further down take the place of that answer.
    player.fill("__nameInput", role.name()).tap("__intobtn");
    EXPECT_EQ(screen.textOf("__hints"), "角色名已存在");
    // The order of the two replies matters: the empty hint after -9 also shows that the text of
    // the round before has been cleared.
    for (const auto& [reply, hint] : {std::pair("oops", "失败"), {"-9", ""}}) {
        http.reply("reg.php", reply);
        player.tap("__intobtn");
        EXPECT_EQ(screen.textOf("__hints"), hint);
    }
    http.fail("reg.php");
    player.tap("__intobtn");
    EXPECT_EQ(screen.textOf("__hints"), "服务器连接失败！");
    // A waiting view left behind would keep the player from trying again, so its absence and a
    // button within reach are both checked.
    EXPECT_FALSE(screen.has<LoginWait>());
    EXPECT_TRUE(player.canReach("__intobtn"));
}

TEST_F(RoleCreation, ALoginThatTheServerNoLongerKnowsLeadsBackToTheServerListAndIntoTheWorld) {
    // As after the server was restarted behind the screen.
    standIn.findAccount(config().parameters["accid"].toInt())->ticket = "forgotten";
    // The client still sends the ticket from its own login, which no longer matches the one the
    // account now has.
    player.fill("__nameInput", "李白").tap("__intobtn");
    EXPECT_EQ(screen.textOf("__hints"), "验证错误");
    ASSERT_TRUE(screen.shows("登录失败，请刷新重试"));
    screen.shot("login_creation_refused");
    player.tapText("确定");
    ASSERT_TRUE(advanceUntil([this] { return player.canReach("__enterBtn"); })) << screen.outline();
    EXPECT_FALSE(screen.has<CreateRole>());

    // Entering from the server list logs in again and so brings a valid ticket. The refused try
    // made no role, which is why the same name is free now.
    player.tap("__enterBtn");
    ASSERT_TRUE(advanceUntil([this] { return screen.has<CreateRole>(); }));
    player.fill("__nameInput", "李白").tap("__intobtn");
    finishLoading(*this);
    finishEntering(*this);
    EXPECT_TRUE(GameManager::getInstance().isInWorld());
    EXPECT_EQ(ownRole().name(), "李白");
}

TEST_F(RoleCreation, NoSecondRequestGoesOutWhileOneIsOut) {
    // The reply is kept back, so the second Enter below falls while the first request is still
    // waiting.
    http.hold("reg.php");
    player.fill("__nameInput", "李白").key(KeyCode::ENTER).key(KeyCode::ENTER);
    EXPECT_TRUE(screen.has<LoginWait>());
    EXPECT_EQ(http.requests("reg.php").size(), 1U);
    http.release("reg.php");
    settle();
    EXPECT_EQ(config().roleId, standIn.findRole("李白")->id());
    EXPECT_FALSE(screen.has<CreateRole>());
}

// Needs no login through the web. The tests change the settings between roles, and a role is
// judged by those in force when it was added and grown.
class VeteranCreation : public BeforeStandIn {};

TEST_F(VeteranCreation, ARoleEnteredBeforeTheStandInsClockMovesIsGrownUpAlready) {
    standIn.settings.veteranLevel = 45;
    standin::Role& veteran = addRole({.name = "慕容雪"});
    standIn.enter(veteran);
    EXPECT_EQ(veteran.level(), 45);
    EXPECT_EQ(veteran.record.a_mapId, 300) << "in the city";
    // Entering has already made the role grow; the clock's move must not do it a second time.
    standIn.advanceTo(standIn.now() + 1000);
    EXPECT_EQ(veteran.level(), 45) << "grown up once";
}

TEST_F(VeteranCreation, StandsOnTheMainRoadWhereItsLevelHasLedIt) {
    // The court of the underworld's guide, inside, offers the quest of a role of 36 and 37.
    constexpr int kCourtGuide = 110;
    standIn.settings.veteranLevel = 37;
    standin::Role& veteran = addRole({.name = "慕容雪"});
    standIn.enter(veteran);
    EXPECT_EQ(veteran.level(), 37);
    std::vector<std::string> offered;
    for (const standin::NpcQuest& quest : standin::questsAt(veteran, kCourtGuide)) {
        // Quests in another state at this guide are passed over, so the list holds just what the
        // role could take now.
        if (quest.state == standin::QuestAtNpc::Acceptable) {
            offered.push_back(quest.plan->name());
        }
    }
    EXPECT_EQ(offered, std::vector<std::string>{"冥王之灵"});
    // An offer alone would not prove that the role meets the conditions, so a quest is accepted
    // too.
    EXPECT_EQ(standin::acceptQuest(veteran, 10027), kQuestSuccess);
}

TEST_F(VeteranCreation, TheFirstNewRolesTakeTheirOwnLevelsAndTheRestTheLast) {
    // The list is used up in the order in which roles are added: 慕容雪 takes 55, and the two after
    // her find it empty and take 40.
    standIn.settings.firstVeteranLevels = {55};
    standIn.settings.veteranLevel = 40;
    standin::Role& master = addRole({.name = "慕容雪"});
    standin::Role& apprentice = addRole({.name = "林月如"});
    standin::Role& another = addRole({.name = "赵灵儿"});
    // None of the three is entered; one move of the clock has to make them all grow.
    standIn.advanceTo(standIn.now() + 1000);
    EXPECT_EQ(master.level(), 55);
    EXPECT_EQ(apprentice.level(), 40);
    EXPECT_EQ(another.level(), 40);
}

TEST_F(VeteranCreation, TheCampNamedForTheVeteransIsEveryonesSoThatTwoCanShareAGuild) {
    standIn.settings.veteranLevel = 45;
    standin::Role& first = addRole({.name = "慕容雪"});
    standin::Role& second = addRole({.name = "林月如"});
    standIn.advanceTo(standIn.now() + 1000);
    EXPECT_NE(first.record.z0_zhenying, second.record.z0_zhenying) << "left to the server, each its own";

    for (const int camp : {1, 2, 3}) {
        SCOPED_TRACE(camp);
        standIn.settings.veteranCamp = camp;
        standin::Role& one = addRole({.name = "赵灵儿" + std::to_string(camp)});
        standin::Role& other = addRole({.name = "阿奴" + std::to_string(camp)});
        standIn.advanceTo(standIn.now() + 1000);
        EXPECT_EQ(one.record.z0_zhenying, camp);
        EXPECT_EQ(other.record.z0_zhenying, camp);
    }
}

TEST_F(VeteranCreation, WearsTheBestPieceOfEachSlotThatItsLevelAdmitsAndKeepsTheOutgrownOnesAndTheSpares) {
    struct Case {
        int level;
        int career;
        /// Of the career's weapons, 0 for the first one's.
        int weapon;
        // Type ids that must be among the worn pieces. The list need not be complete: other worn
        // pieces do not fail the test.
        std::vector<int> wornToo;
        /// What the worn pieces add at least: the first weapon alone adds 240.
        int fightValueAbove;
    };
    constexpr int kBlueSword = 11014;
    constexpr int kIronSword = 11006;
    // The first id in the list moves with the career, 11141 for career 1 and 13141 for career 3,
    // while the others are the same for both.
    const Case cases[] = {{45, 1, kBlueSword, {11141, 10111, 10114, 10201}, 2000},
                          {45, 3, kBlueSword, {13141, 10111, 10114, 10201}, 2000},
                          {12, 1, kIronSword, {11141, 10201}, 1000}};
    for (const Case& grown : cases) {
        SCOPED_TRACE(testing::Message() << grown.level << "/" << grown.career);
        standIn.settings.veteranLevel = grown.level;
        standin::Role& veteran =
            addRole({.name = fmt::format("老手{}{}", grown.level, grown.career), .career = grown.career});
        standIn.enter(veteran);
        auto& inventory = veteran.state<standin::Inventory>();
        std::set<int> worn;
        for (const standin::ItemStack* piece : inventory.in(BagId::kWorn)) {
            worn.insert(piece->typeId);
        }
        const standin::ItemStack* weapon = inventory.at(BagId::kWorn, EquipmentVo::kWeapon);
        ASSERT_NE(weapon, nullptr);
        // Careers lie 1000 apart: the blue sword of career 3 is 11014 + 2 * 1000 = 13014.
        EXPECT_EQ(weapon->typeId, grown.weapon + (grown.career - 1) * 1000);
        for (const int piece : grown.wornToo) {
            EXPECT_TRUE(worn.contains(piece)) << piece;
        }
        // Besides the spares kept to decompose: the green boots and belt, and the career's blue sword.
        const std::set<int> spares{10114, 10115, kBlueSword + (grown.career - 1) * 1000};
        // A type that is worn may not lie in the bag as well, unless it is a spare. At level 45
        // and career 1 both 11014 and 10114 are worn, and the spares allow a second one of each.
        for (const standin::ItemStack* kept : inventory.in(BagId::kBackpack)) {
            EXPECT_TRUE(!worn.contains(kept->typeId) || spares.contains(kept->typeId))
                << kept->typeId << " is worn and in the bag";
        }
        // Stays 0 when the role has no entry of the equipment's type, and the check below then
        // fails.
        int score = 0;
        for (const auto& value : veteran.record.zz1_fightingValueArr) {
            score = value.a_type == FightValueModel::equipmentFightValue ? int{value.b_value} : score;
        }
        EXPECT_GT(score, grown.fightValueAbove) << "the worn pieces count in the fight value";
    }
}

} // namespace
} // namespace korivan::test
