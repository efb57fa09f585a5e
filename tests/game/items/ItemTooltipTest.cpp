/*
 * Compares the text built for item tooltips, mostly to the letter, since order, colours and line
 * breaks are all part of the result. A test stores a detail and asks the item store for the text,
 * which joins that detail with the template, the role and, for comparisons and suits, the
 * equipment worn. Most details go in under one item id, each replacing the one before. Other tests
 * cover the picture's position, the random properties on their own and the short tip shown before
 * a detail is known.
 */
#include "ItemsFixture.hpp"
#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsPropertyText.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/rankings/RankEquipManager.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/OtherEquipManager.hpp"
#include "game/workshop/BlessRingManager.hpp"
#include "harness/EventLog.hpp"
#include "resources/PicLoadingContent.hpp"

namespace korivan::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using Store = GoodsListManage;

class ItemTooltips : public ItemsFixture {
public:
    // Takes the detail by value so it can stamp the id 50 on its own copy. The item need not be in
    // the bag: the text is built from the stored detail and the template.
    std::string tipOf(SCMD15000 detail, std::string_view location = Store::BACKPACK) {
        detail.a_id = 50;
        goods.addDynamic(detail);
        return goods.getEquipProp(detail.a_id, detail.b_typeID, location);
    }

    // Equips just this item in the slot and stores its detail, which holds the numbers that a
    // comparison needs.
    void wear(int slot, const SCMD15000& detail) {
        FigureManager::getInstance().createEquipment({item(detail.a_id, detail.b_typeID, slot)});
        goods.addDynamic(detail);
    }
};

TEST_F(ItemTooltips, AWeaponShowsEveryBlockInOrder) {
    // Changing the shared template is enough, because the store reads it again when it builds the
    // text; the fixture makes new templates for every test.
    GoodsBasic& sword = *goods.getBasicGood(kSword);
    sword.career = 1;
    sword.level = 40;
    sword.sex = 2;
    sword.step = 3;
    sword.sell_price = 500;
    sword.intro = "好\n剑";
    // One level below the sword's 40, so the level line turns red. The career matches, so that
    // line stays plain.
    role.setLev(39);
    role.career = 1;
    // The blessing's name and effect come from this configuration by skill id; the detail carries
    // only the id 7 and the level.
    BlessRingManager::getInstance().parseXMLData(
        Xml::parse("<d><type id='7' name='火神'><skill info='烫'/></type></d>"));

    // The properties are listed roughly in reverse of their display order, so the expected text
    // proves that blocks are placed by kind. The first number is the kind, the second the
    // attribute and the fourth the value: {4, 2, 0, 7} becomes +7 法力. In the kind 3 entry, the
    // seventh number names the gem.
    const SCMD15000 detail{.b_typeID = kSword,
                           .j_color = 1,
                           .l0_strengthen = 6,
                           .l1_failHistoryNum = 2,
                           .m_holds = 2,
                           .o_hold2 = kGem,
                           .s0_liliang = 3,
                           .v0_lingli = "12.5",
                           .v1_needLingli = "8",
                           .w_HP = 120,
                           .y_maxAtt = 30,
                           .z0_minAtt = 20,
                           .zb_xiulanLev = 4,
                           .zc_jie = 3,
                           .zi0_speed = 5,
                           .zi1_blessLev = 1,
                           .zi2_blessSkillId = 7,
                           .zi3_attachLev = 1,
                           .zi5_expireTime = static_cast<int>(kStartTime / 1000),
                           .zl_propety = {{7, 4, 0, 9, 0, 0, 0, 0, 3},
                                          {6, 7, 0, 8, 0, 0, 0, 1},
                                          {4, 2, 0, 7},
                                          {5, 3, 0, 6},
                                          {2, 1, 0, 5},
                                          {3, 1, 0, 40, 0, 0, kGem},
                                          {1, 15, 1, 4}}};
    // Some numbers are derived: the highest training level is zc_jie 3 times 10 = 30, and the
    // spirit power's limit is 12.5 + 8 = 20.5, what it has plus what it needs. Of three holes the
    // first is open and empty, the second holds the gem and the third is closed. The line break
    // inside the intro is removed.
    EXPECT_EQ(
        tipOf(detail),
        "<font color='#00FF33' size='15'><b>剑(3阶风系大剑) +6</b></font>"
        "\n当前修炼等级:4"
        "\n<font color='#EEEEEE'> 失败数： 2</font>"
        "\n             类型：大剑类"
        "\n             <font color='#ff0000'>等级：40</font>"
        "\n最大修炼等级：30\n灵力：12.5 / 20.5"
        "\n气血 +120\n攻击 +20~30\n力量 +3\n速度 +5\n职业：烈阳"
        "\n<font color='#FF0000'>性别: 女</font>"
        "<font color='#00FF33'>\n+4 力量</font>"
        "<font color='#00FF33'>\n[+6]奖励 +6 攻击\n[+6]奖励 +5% 气血</font>"
        "\n +7 法力"
        "<font color='#00FF33'>\n洗炼属性:</font>\n<font color='#00FF33'>+8% 暴击</font>"
        "<font color='#00FF33'>\n附魔:</font>\n<font color='#00FF33'>+9 防御</font> <font color='#e7ab09'>(3星)</font>"
        "\n<font color='#FF00FF'>1级火神：烫</font>"
        "\n<font color='#00ccff'>孔数：2 / 3\n○\n●石  气血  +40\n●未打通</font>"
        "\n<font color='#00b0f0'>好剑</font>"
        "\n出售价格：<font color='#ffc000'>500</font> 铜币"
        "\n过期时间2024年5月15日 10:00:00");
}

TEST_F(ItemTooltips, SingleLinesFollowTheirRules) {
    // The belt's price is set so that the bound belt's price of 1 must come from its bind state.
    goods.getBasicGood(kBelt)->sell_price = 500;
    struct Case {
        SCMD15000 detail;
        const char* text;
        bool isShown;
    };
    // Cases that contrast sit together: a spirit power with a given maximum shows it as it stands,
    // 5 / 9; five equal resistances become one line, but one that differs keeps them apart;
    // f_isBusiness is told for the gem and not for the belt. A strengthening of 21 is shown as a
    // question mark.
    const Case cases[] = {{{.b_typeID = kBelt, .l0_strengthen = 21}, "带 +?<", true},
                          {{.b_typeID = kBelt, .e_isBind = 2}, "<font color='#ffc000'>1</font> 铜币", true},
                          {{.b_typeID = kBelt, .l0_strengthen = 7, .zi5_expireTime = 1}, "过期时间", false},
                          {{.b_typeID = kBelt},
                           "腰带类\n\n<font color='#00ccff'>孔数： 0/3 \n●未打通\n●未打通\n●未打通</font>",
                           true},
                          {{.b_typeID = kRing}, "孔数", false},
                          {{.b_typeID = kBelt, .f_isBusiness = 1}, "不可交易", false},
                          {{.b_typeID = kGem, .f_isBusiness = 1}, "不可交易", true},
                          {{.b_typeID = kSword, .v0_lingli = "5", .v2_maxLingli = "9"}, "灵力：5 / 9", true},
                          {{.b_typeID = kRing,
                            .zd_fengkang = 3,
                            .ze_huokang = 3,
                            .zf_shuikang = 3,
                            .zg_leikang = 3,
                            .zh_tukang = 3},
                           "\n+3 <font",
                           true},
                          {{.b_typeID = kRing,
                            .zd_fengkang = 3,
                            .ze_huokang = 3,
                            .zf_shuikang = 2,
                            .zg_leikang = 3,
                            .zh_tukang = 3},
                           "抗性",
                           false},
                          {{.b_typeID = kFashion, .zi6_leftActivate = 2},
                           "\n<font color='#00FF00'>剩余可激活展示次数: 2</font>",
                           true},
                          {{.b_typeID = kFashion, .m_holds = 1}, "孔数", false},
                          {{.b_typeID = kMendingStone, .v0_lingli = "40"}, "\n修复度：40 / 1000", true},
                          {{.b_typeID = kUnknown}, "物品配置表没有这个物品，getEquipProp", true}};
    for (const Case& c : cases) {
        const std::string tip = tipOf(c.detail);
        // Only the presence of the piece is compared, so a failure prints both the piece and the
        // whole tip.
        EXPECT_EQ(tip.find(c.text) != std::string::npos, c.isShown) << c.text << " in " << tip;
    }
    // The price set above must vanish on this panel, so the place where the tip is shown matters
    // too.
    EXPECT_THAT(tipOf({.b_typeID = kBelt}, Store::BUILDPANEL), Not(HasSubstr("出售价格")));
}

TEST_F(ItemTooltips, AnInvalidBindStateIsReported) {
    // The bind states used elsewhere are 0 and 2. The value 1 must not pass for bound, and a
    // message reports it.
    EXPECT_THAT(tipOf({.b_typeID = kRing, .e_isBind = 1}), Not(HasSubstr("已绑定")));
    advance(500);
    EXPECT_TRUE(screen.shows("物品绑定状态异常。"));
}

TEST_F(ItemTooltips, ThePictureMakesRoomForTheLinesUnderTheName) {
    // Failure count and training level each add a line below the name, and together they push the
    // picture down by 57 - 25 = 32.
    const SCMD15000 detail{.a_id = 1, .l1_failHistoryNum = 1, .zb_xiulanLev = 2};
    EXPECT_EQ(getEquipTooltipPic(1, kSword)->y(), 25);
    // A detail handed in is used even though none is stored for the item; without one, the stored
    // detail counts, as the calls below show.
    EXPECT_EQ(getEquipTooltipPic(1, kSword, 0, &detail)->y(), 57);
    goods.addDynamic(detail);
    EXPECT_EQ(getEquipTooltipPic(1, kSword)->y(), 57);
    // An icon number other than 0 chooses the picture in place of the type id.
    EXPECT_EQ(getEquipTooltipPic(1, kSword, 7)->url(), "assets/icon/goodsPic/7.png");
    // Type 0 gives no picture at all, so a caller has to be ready for null.
    EXPECT_FALSE(getEquipTooltipPic(1, 0));
}

TEST_F(ItemTooltips, UnknownPiecesAreLeftOut) {
    // Every reference here leads nowhere: gem, suit, blessing and attributes are unknown and the
    // colour falls back to white. The filled hole still counts in 1 / 3, though its own line is
    // missing.
    EXPECT_EQ(tipOf({.b_typeID = kRing,
                     .j_color = 9,
                     .m_holds = 1,
                     .n_hold1 = kUnknown,
                     .q_setID = 8,
                     .zi2_blessSkillId = 3,
                     .zl_propety = {{1, 24, 1, 1}, {2, -1, 1, 1}, {3, 1, 0, 1, 0, 0, kUnknown}}}),
              "<font color='#FFFFFF' size='15'><b>戒</b></font>\n             类型：戒指类\n"
              "\n<font color='#00ccff'>孔数：1 / 3\n●未打通\n●未打通</font>");
}

TEST_F(ItemTooltips, ArmourInTheBagIsComparedWithWhatIsWorn) {
    // Worn values to compare with: 120 - 100 gives +20 in green and 1 - 4 gives -3 in red. Equal
    // values get no arrow, nor does an attribute that the worn belt lacks. The random property is
    // compared in the same way, 12 - 15 = -3.
    wear(
        3,
        {.a_id = 1, .b_typeID = kBelt, .w_HP = 100, .x_MP = 9, .z5_avoid = 4, .zl_propety = {{1, 5, 1, 15}}});
    const SCMD15000 belt{.b_typeID = kBelt,
                         .w_HP = 120,
                         .x_MP = 9,
                         .z5_avoid = 1,
                         .za_baoji = 2,
                         .zl_propety = {{1, 5, 1, 12}}};
    EXPECT_THAT(tipOf(belt),
                HasSubstr("\n气血 +120<font color='#00FF00'> ↑ +20</font>\n法力 +9"
                          "\n防御 +1<font color='#FF0000'> ↓ -3</font>\n暴击 +2"
                          "<font color='#FFFFFF'>\n+12 命中</font><font color='#FF0000'> ↓ -3</font>"));
    // The same belt seen in the warehouse is not compared.
    EXPECT_THAT(tipOf(belt, Store::WAREHOUSEPANEL), Not(HasSubstr("↑")));

    // Weapons are not compared even with a sword worn in its slot and a clear difference of 20.
    wear(1, {.a_id = 2, .b_typeID = kSword, .w_HP = 100});
    EXPECT_THAT(tipOf({.b_typeID = kSword, .w_HP = 120}), Not(HasSubstr("↑")));
}

TEST_F(ItemTooltips, RandomPropertiesAreOrderedIdentifiedFirst) {
    // Identified properties have a third number of 1. Two of them name the same attribute, and
    // only the later value, 3, is shown; the two unidentified ones follow.
    const auto detail = make<GoodsDynamic>(SCMD15000{
        .zc_jie = 1,
        .zl_propety = {{1, 21, 0, 5}, {1, 5, 0, 12, 13, 20}, {1, 1, 1, 2}, {1, 1, 1, 3}, {1, 15, 1, 4}}});
    EXPECT_EQ(GoodsPropertyText::getAddedProp(detail->zl_propety, 2),
              "<font color='#00ffff'>\n+4 力量</font><font color='#00ffff'>\n+3 气血</font>"
              "<font color='#808080'>\n+12 命中(未鉴定)</font>\n+5% 攻击");
    // The fifth and sixth numbers are the value at the next level, 13, and the highest possible,
    // 20.
    EXPECT_THAT(GoodsPropertyText::nextProp(*detail),
                HasSubstr("<font color='#808080'>\n+13命中[最大：20](未鉴定)</font>"));
    // With zc_jie 1 training ends at level 10, so there is no next level to describe.
    detail->zb_xiulanLev = 10;
    EXPECT_EQ(GoodsPropertyText::nextProp(*detail), "");
}

TEST_F(ItemTooltips, ASuitCountsThePiecesOfWhoeverIsLookedAt) {
    // The suit consists of the belt and the ring. Its two attributes for two pieces have the same
    // value and are joined into one line of text.
    goods.getBasicGood(kBelt)->color = 3;
    goods.createSuitXML(Xml::parse(R"(<r><suit><suit_id>4</suit_id><suit_name>赤焰</suit_name>
        <suit_totals>2</suit_totals><suit_goods>11135,10201</suit_goods>
        <list><suit_num>1</suit_num><attribute_id>22</attribute_id><value_type>1</value_type><value>5</value></list>
        <list><suit_num>2</suit_num><attribute_id>10</attribute_id><value>30</value></list>
        <list><suit_num>2</suit_num><attribute_id>11</attribute_id><value>30</value></list></suit></r>)")
                            .children());
    const SCMD15000 belt{.b_typeID = kBelt, .q_setID = 4};
    // Two rings of one type count as one piece, so the suit stands at 1/2: the first effect is
    // coloured as active and the second is grey.
    FigureManager::getInstance().createEquipment({item(1, kRing, 10), item(2, kRing, 11)});
    EXPECT_THAT(tipOf(belt), EndsWith("</font>套装信息：\n赤焰   <font color='#F8EF38'>套装属性：1/2</font>"
                                      "\n<font color='#F8EF38'>1件效果：气血+%5</font>"
                                      "\n<font color='#999999'>2件效果：增加30 风雷水火土抗性 </font>"));
    // This call does not count the role's own ring, hence 0/2 while the role wears one piece.
    EXPECT_THAT(goods.getGoodsInfo(belt), HasSubstr("0/2"));

    RankEquipManager::getInstance().Equipment->fill({item(1, kRing, 10), item(2, kBelt, 3)},
                                                    EquipmentVo::plainEntry);
    // With no equipment of another player set, the pieces of the ranking list are counted, and
    // both are there.
    OtherEquipManager::getInstance().Equipment = nullptr;
    EXPECT_THAT(goods.getGoodsInfo(belt), HasSubstr("2/2"));
}

TEST_F(ItemTooltips, ATemplateHasAShortTipAndAsksForItsDetail) {
    GoodsBasic& mount = *goods.getBasicGood(kMount);
    mount.speed = 40;
    mount.isdrop = 1;
    mount.intro = "快";
    EXPECT_EQ(
        goods.getBasicProp(kMount, false, true),
        "<font color='#FFFFFF' size='15'><b>马</b></font>\n类型：坐骑类\n\n<font color='#996600'>已绑定</font>\n速度 +40"
        "\n<font color='#00b0f0'>快</font>\n<font color='#F8EF38'>使用后添加到坐骑系统</font>\n不可丢弃");
    // Unlike the detailed tip, which shows a message, the short tip of an unknown template is
    // empty.
    EXPECT_EQ(goods.getBasicProp(kUnknown), "");

    EventLog log;
    log.watch(GameDispatcher::getInstance(), EventName::PACK_CHANGE);
    // With no detail for the type yet, the call returns a loading text and sends one event. After
    // the detail is stored the same call gives the full text and sends no second event.
    EXPECT_EQ(goods.getEquipDynamicByTypeID(kRing),
              "<font color='#ff9900'><b>戒</b></font>\n<p>资料加载中...</p>");
    goods.addbasicDynamic({.b_typeID = kRing, .w_HP = 7});
    EXPECT_THAT(goods.getEquipDynamicByTypeID(kRing), HasSubstr("气血 +7"));
    EXPECT_EQ(log.take().size(), 1U);
}

} // namespace
} // namespace korivan::test
