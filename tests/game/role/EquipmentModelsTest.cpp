/*
 * Checks the models behind the equipment windows without opening one: the role's worn slots and
 * their summaries, a viewed player's items, and the fight values with their configuration. The
 * tests hand records straight to the managers and read back what these have made of them. The
 * managers are singletons shared with the rest of the client, so a test sets up what it relies on.
 * FightValueModel answers for the own role or for the viewed player, depending on figureDataType.
 */
#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/OtherEquipManager.hpp"
#include "game/role/OtherPlayer.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "harness/ClientTest.hpp"
#include "harness/EventLog.hpp"
#include "net/RecordCodec.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

SCMDGoodsList wornIn(int slot, int id) {
    return {.a_id = id, .b_typeId = 10, .c_sitGrid = slot, .d_number = 1, .e_bindable = 2};
}

class EquipmentModels : public ClientTest {
public:
    FigureManager& figure = FigureManager::getInstance();
};

TEST_F(EquipmentModels, AWornListReplacesEverySlotButTheMounts) {
    figure.createEquipment({wornIn(1, 1)});
    // The list holds the cases that must leave no item: 0, 17 and -1 land in no slot, and 12 is
    // the mount's, which a worn list does not fill. Slot 3 comes twice and the later item, 7,
    // stays. The item that the first list put into slot 1 is gone.
    figure.createEquipment(
        {wornIn(0, 2), wornIn(12, 3), wornIn(17, 4), wornIn(-1, 5), wornIn(3, 6), wornIn(3, 7)});
    for (int slot = 1; slot <= EquipmentVo::kSlotCount; ++slot) {
        EXPECT_EQ(bool(figure.getFigureEquip(slot)), slot == 3) << slot;
    }
    EXPECT_EQ(figure.getFigureEquip(3)->id, 7);
}

TEST_F(EquipmentModels, EachSubtypeIsComparedWithItsSlot) {
    std::vector<SCMDGoodsList> worn;
    // The id of an item equals its slot, so the detail found below names the slot it came from.
    for (const int slot : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16}) {
        worn.push_back(wornIn(slot, slot));
        GoodsListManage::getInstance().addDynamic({.a_id = slot});
    }
    figure.createEquipment(worn);
    // Several subtypes can share a slot: 9 and 13 both meet the weapon in slot 1, and 20 and 23
    // meet in slot 11. A 0 means that no detail is found to compare with.
    const std::pair<int, int> cases[] = {{9, 1},   {13, 1}, {14, 4},  {15, 5},  {16, 6}, {17, 7},
                                         {18, 3},  {19, 2}, {21, 8},  {20, 11}, {22, 0}, {23, 11},
                                         {24, 13}, {25, 0}, {26, 15}, {27, 16}};
    for (const auto& [subtype, slot] : cases) {
        const Ref<GoodsDynamic> detail = figure.getFigureEquipDy(subtype);
        EXPECT_EQ(detail ? detail->a_id : 0, slot) << subtype;
    }
}

TEST_F(EquipmentModels, SummariesFollowTheDetailsOfWornItemsOnly) {
    EventLog log;
    log.watch(GameDispatcher::getInstance(), EventName::BUILD_UPDATE_ROLE_EQUIPMENT);
    // A detail that comes before the summaries exist does not create them.
    figure.updateSingleEquip({.a_id = 1});
    EXPECT_FALSE(figure.getFigureTotalData());

    figure.setTotalDataArr({{.a_id = 1}});
    // Item 2 is not among the worn ones, so its detail must not find its way into the summaries.
    figure.updateSingleEquip({.a_id = 2});
    figure.updateSingleEquip({.a_id = 1,
                              .l0_strengthen = 4,
                              .zl_propety = {{.a_propType = 1}, {.a_propType = 1, .c_isCheck = 1}, {}}});
    // The four calls above give two announcements between them.
    EXPECT_EQ(log.take().size(), 2U);
    const WornItemSummary summary = figure.getFigureTotalData()->at(0);
    EXPECT_EQ(summary.f_strengthCount, 4);
    EXPECT_EQ(summary.h_isCheck, 1);
}

TEST_F(EquipmentModels, AViewedPlayersItemsWaitForTheirDetails) {
    const auto basic = make<GoodsBasic>();
    basic->goods_name = "玉带";
    basic->color = 2;
    GoodsListManage::getInstance().setGoodsBasic({{10, basic}});
    OtherEquipManager& other = OtherEquipManager::getInstance();
    other.Equipment = nullptr;
    // A 0 as the second argument means that the fashion is shown. Type 99 has no basic data, so
    // its item gets an empty text instead of the notice that it is loading.
    other.createEquipment({wornIn(3, 1), {.a_id = 2, .b_typeId = 99, .c_sitGrid = 4}}, 0);

    EXPECT_TRUE(other.fashionOnshow);
    EXPECT_EQ(other.Equipment->at(3)->isBindable, 2);
    EXPECT_EQ(other.Equipment->at(3)->explain,
              "<font color='#00ffff'><b>玉带</b></font>\n<p>资料加载中...</p>");
    EXPECT_EQ(other.Equipment->at(4)->explain, "");
}

TEST_F(EquipmentModels, FightValuesAreThoseOfThePlayerShown) {
    // Pins the size of an empty record on the wire; a field added, dropped or changed in width
    // shows up here.
    EXPECT_EQ(packageData(SCMD13004{}).size(), 153U);
    FightValueModel& model = FightValueModel::getInstance();
    model.fightValueAttributes = {{1, 7}};
    OtherPlayer::getInstance().setInfo(
        {.a_id = 5,
         .h_career = 4,
         .u_zhenying = 3,
         .zz1_fightingValueArr = {{1, 1}, {3, 2}, {4, 4}, {8, 8}, {6, 16}, {9, 32}, {20, 64}}});
    // Still the own role's value: storing another player's record must not leak into it, nor into
    // the own fight value below.
    EXPECT_EQ(model.getSubAttributeById(10), 7);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->fightingValue, 0);

    model.figureDataType = FightValueModel::kViewedPlayer;
    // Types from 10 on are sums of parts: 10 is 1 + 2 from parts 1 and 3, and 11 is 4 + 8 from
    // parts 4 and 8. 14 is the whole, 127, and includes the 64 of part 20, although asking for 20
    // itself gives 0.
    const std::pair<int, int> cases[] = {{0, 0},   {2, 0},   {3, 2},    {10, 3}, {11, 12},
                                         {12, 16}, {13, 32}, {14, 127}, {20, 0}};
    for (const auto& [type, value] : cases) {
        EXPECT_EQ(model.getSubAttributeById(type), value) << type;
    }
    EXPECT_EQ(model.getCareerName(), "皓月");
    EXPECT_EQ(model.getRealmName(), "妖尊\u00A0");
}

TEST_F(EquipmentModels, TheFightValueConfigurationListsTheWays) {
    FightValueModel& model = FightValueModel::getInstance();
    model.setFightValueConfigureData(
        Xml::parse("\uFEFF<fightValue><basicItem index='1' name='装备'><subItem subIndex='0' subName='法宝'>"
                   "<item title='甲' open='31' goods='5,6'><tip><![CDATA[<b>提示</b>]]></tip></item>"
                   "<item title='乙' open='32' goods=''/></subItem></basicItem></fightValue>"));
    const auto ways = model.getFightValueVOByIndex(1).list.at(0).list;
    EXPECT_EQ(ways.at(0).explain, "<b>提示</b>");
    EXPECT_THAT(ways.at(0).goodsArr, ElementsAre(5, 6));
    // An empty attribute gives an empty list, not a list with one 0 in it.
    EXPECT_THAT(ways.at(1).goodsArr, IsEmpty());
    // An index that the configuration lacks gives an empty entry rather than a failure.
    EXPECT_THAT(model.getFightValueVOByIndex(0).list, IsEmpty());
}

} // namespace
} // namespace korivan::test
