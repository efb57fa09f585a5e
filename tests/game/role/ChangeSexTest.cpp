#include "core/GameDispatcher.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

class ChangeSexTest : public InWorld {
protected:
    void agree() {
        GameDispatcher::getInstance().dispatchEvent(EventName::ROLE_CHANGE_SEX);
        player.tapText("是");
    }
};

TEST_F(ChangeSexTest, AFashionInTheBagIsWarnedOfBeforeThePillIsUsed) {
    // 28042 is the pill, and 10901 is the fashion that brings up the warning.
    stockBag(server, {{.id = 1, .typeId = 28042}, {.id = 2, .typeId = 10901}});
    agree();
    EXPECT_TRUE(screen.shows("系统检测到您背包中有时装"));
    // Checked before the second yes, this shows that the warning holds the change back.
    server.expectNone(13030);
    player.tapText("是");
    const SeenRequest change = server.expect(13030);
    EXPECT_EQ(change.body(), Bytes{0});
    change.reply(SCMD13030{0});
    EXPECT_TRUE(screen.shows("您的职业目前还不支持该功能"));
}

TEST_F(ChangeSexTest, WithoutAPillOneIsBoughtFirst) {
    agree();
    player.tapText("否");
    server.expectNone();

    agree();
    player.tapText("购买使用");
    EXPECT_THAT(server.commands(), testing::ElementsAre(15020, 13030));
    // The first four bytes are the pill's type, high byte first: 0x6D8A is 28042.
    EXPECT_EQ(server.expect(15020).body(), (Bytes{0, 0, 0x6D, 0x8A, 0, 1, 0, 1, 0, 4}));
    // The body is 1 when the pill is bought on the way; with a pill from the bag it was 0.
    EXPECT_EQ(server.expect(13030).body(), Bytes{1});
}

TEST_F(ChangeSexTest, TheAnswerIsShownAsTheServerGivesIt) {
    const std::pair<int, const char*> answers[] = {{1, "您的等级不够，长大点再来吧"},
                                                   {3, "请先完成仙侣情缘"},
                                                   {4, "元宝不足"},
                                                   {5, "您的身体不能承担多次的折腾，请明天再来吧"},
                                                   {6, "已婚人士不能变性"},
                                                   {7, "恭喜您变性成功!"},
                                                   {8, "您的职业目前还不支持该功能"}};
    // Answer 7 reports success, and even that must leave the sex kept by the client as it was.
    const int sexBefore = ownRole().sex();
    for (const auto& [result, text] : answers) {
        server.push(13030, SCMD13030{result});
        EXPECT_TRUE(screen.shows(text)) << result;
        player.tapText("确定");
    }
    EXPECT_EQ(ownRole().sex(), sexBefore) << "only a role record changes it";
}

class ChangeSexWithStandIn : public WithStandIn {
protected:
    static constexpr int kPill = 28042;

    // Two pills, so that the second change of the day is refused because of the day and not for
    // want of a pill.
    ChangeSexWithStandIn() { standin::giveItems(role, kPill, 2); }

    void change() {
        GameDispatcher::getInstance().dispatchEvent(EventName::ROLE_CHANGE_SEX);
        player.tapText("是");
        settle();
    }
};

TEST_F(ChangeSexWithStandIn, AMarriedRoleKeepsItsSexAndItsPill) {
    role.record.zd_peiou = "林月如";
    const int sex = role.record.i_sex;
    change();
    EXPECT_TRUE(screen.shows("已婚人士不能变性"));
    EXPECT_EQ(role.record.i_sex, sex);
    EXPECT_EQ(standin::countItems(role, kPill), 2);
}

TEST_F(ChangeSexWithStandIn, TheSexChangesOnceADay) {
    const int sex = role.record.i_sex;
    change();
    EXPECT_TRUE(screen.shows("恭喜您变性成功!"));
    player.tapText("确定");
    EXPECT_NE(role.record.i_sex, sex);
    EXPECT_NE(ownRole().sex(), sex);

    change();
    EXPECT_TRUE(screen.shows("您的身体不能承担多次的折腾，请明天再来吧"));
    player.tapText("确定");
    EXPECT_NE(role.record.i_sex, sex) << "the second change of the day is refused";
    EXPECT_EQ(standin::countItems(role, kPill), 1);
}

} // namespace
} // namespace korivan::test
