/*
 * Checks the slot lists that the auto-fight manager keeps for skills and potions, and the
 * conversion of its settings to and from the server's messages. The list tests fill the shared
 * manager, change it by drop, change or removal, and compare the ids left in each position. The
 * settings test works on values alone, reading one reply and saving it again.
 */
#include "game/autofight/HangManager.hpp"
#include "formats/Xml.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/skills/SkillManager.hpp"
#include "harness/ClientTest.hpp"
#include "harness/Heard.hpp"
#include "harness/hex.hpp"
#include "net/RecordCodec.hpp"

namespace korivan::test {
namespace {

using Ids = std::vector<int>;

/// 0 for an empty slot.
Ids idsOf(const HangSlotList& slots) {
    Ids ids;
    for (const auto& slot : slots) {
        // The size of ids before the push is the current position, so each use of this helper also
        // checks that a filled slot knows its own index.
        EXPECT_TRUE(!slot || slot->sitIndex == std::ssize(ids));
        ids.push_back(slot ? slot->id : 0);
    }
    return ids;
}

class HangModel : public ClientTest {
protected:
    // Skills 1 to 3 and goods 11 and 12 are the known ids. The tests use others, such as skill 99,
    // as unknown ones.
    HangModel() {
        SkillManager::getInstance().parseSkillXML(Xml::parse(
            "<skill><item><id>1</id></item><item><id>2</id></item><item><id>3</id></item></skill>"));
        GoodsListManage::getInstance().setGoodsBasic({{11, make<GoodsBasic>()}, {12, make<GoodsBasic>()}});
    }

    HangManager& hang = HangManager::getInstance();
};

TEST_F(HangModel, AListKeepsItsPositionsAndOnlyPotionsGoBeyondFive) {
    // Skill 99 is unknown and leaves its slot empty instead of shifting the rest. Skill 3 at index
    // 5 is beyond the five slots and dropped, and the empty slot then left at the end is trimmed.
    hang.initSkillList({0, 1, 99, 2, 0, 3});
    EXPECT_EQ(idsOf(hang.skillList()), (Ids{0, 1, 0, 2}));
    EXPECT_EQ(hang.skillList()[1].value().skill, SkillManager::getInstance().getSkill(1));
    // Id 1 is a skill but no item, so it becomes an empty slot, while 12 at index 6 stays because
    // potion lists may be longer.
    hang.initHpList({1, 11, 0, 0, 0, 0, 12});
    EXPECT_EQ(idsOf(hang.hpList()), (Ids{0, 11, 0, 0, 0, 0, 12}));
    EXPECT_EQ(hang.hpList()[1].value().type, HangSkillVO::kItem);
    EXPECT_TRUE(hang.mpList().empty());
}

TEST_F(HangModel, ADropMovesSwapsOrReplaces) {
    // The slot is x divided by 60, held between 0 and 4: 130 gives 2, -70 gives 0 and 900 gives 4.
    // On an empty slot the skill moves and its old place is cleared. On a filled one, a listed
    // skill dragged from "hangskill" swaps, while one from "skillTree" replaces and keeps its old
    // place too. Unknown ids change nothing.
    const struct {
        int skill;
        double x;
        const char* source;
        Ids after;
    } cases[] = {
        {3, 130, "skillTree", {0, 1, 3, 2}},    {3, -70, "skillTree", {3, 1, 0, 2}},
        {3, 900, "skillTree", {0, 1, 0, 2, 3}}, {1, 180, "hangskill", {0, 2, 0, 1}},
        {1, 299, "hangskill", {0, 0, 0, 2, 1}}, {1, 119, "hangskill", {0, 1, 0, 2}},
        {1, 180, "skillTree", {0, 1, 0, 1}},    {2, 0, "skillTree", {2, 1}},
        {3, 60, "hangskill", {0, 3, 0, 2}},     {99, 60, "skillTree", {0, 1, 0, 2}},
    };
    for (const auto& each : cases) {
        // Filled again for each case, so no case depends on the one before.
        hang.initSkillList({0, 1, 0, 2});
        hang.addSkill(each.skill, each.x, 0, each.source);
        EXPECT_EQ(idsOf(hang.skillList()), each.after)
            << each.skill << " at " << each.x << " from " << each.source;
    }
    hang.initMpList({11, 0, 12});
    // Here 80 reaches slot 2, where a width of 60 would give slot 1, so potion slots are narrower
    // than skill slots.
    hang.addMp(11, 80, 0, "over_22_hang_mp");
    EXPECT_EQ(idsOf(hang.mpList()), (Ids{12, 0, 11}));
}

TEST_F(HangModel, SkillChangesGoToTheChosenListAndAreAnnouncedOnce) {
    hang.initSkillList({2, 0, 0, 1});
    // The listeners start after the list is filled, so that first filling is not counted.
    Heard normal(hang, HangManager::SKILL_CHANG);
    Heard arena(hang, HangManager::ARENA_SKILL_CHANG);
    hang.changeSkill(99, 0);
    hang.changeSkill(1, 0);
    hang.hangSkillType = HangManager::kArenaSkills;
    // Position 7 is held to the last slot, index 4. Removing skill 1 next finds nothing in the
    // arena list and leaves the normal one alone, yet is announced, which makes two arena events.
    // The unknown skill 99 caused none.
    hang.changeSkill(2, 7);
    hang.removeSkill(1);
    EXPECT_EQ(idsOf(hang.skillList()), (Ids{1}));
    EXPECT_EQ(idsOf(hang.arenaSkillList()), (Ids{0, 0, 0, 0, 2}));
    EXPECT_EQ(normal.count(), 1);
    EXPECT_EQ(arena.count(), 2);
}

TEST_F(HangModel, SettingsAreReadAndSavedInTheServersLayout) {
    // The lists in the reply carry their own counts and may be short. The small numbers after them
    // differ from one another, so fields read in the wrong order would show.
    HangSetVO settings = hangSettingsOf(
        mappingObject<SCMD26002>(hex("01  0002 00000000 000061A9  0001 00000003  09  0001 00000001  0000"
                                     "02 03 04 05 06 07 08 0A 0B 0C 0D 0E 0F FF 11 12")));
    EXPECT_EQ(settings, (HangSetVO{.isSet = true,
                                   .aotuSkill = 1,
                                   .leavingTime = 9,
                                   .pickGoods = 2,
                                   .qixuePage = 3,
                                   .faliPage = 4,
                                   .repairEquip = 5,
                                   .hpEat = 6,
                                   .hpNum = 7,
                                   .mpEat = 8,
                                   .mpNum = 10,
                                   .relive = 11,
                                   .reliveType = 12,
                                   .baby = 13,
                                   .exp = 14,
                                   .expType = 15,
                                   .hpStyle = -1,
                                   .mpStyle = 17,
                                   .autoHangTaskMonster = 18,
                                   .skillList = {0, 25001},
                                   .arenaSkillList = {3},
                                   .equipQuality = {1}}));
    settings.leavingTime = 300;
    // Saving pads the lists with zeros, the skill lists to five entries and equipQuality to four.
    // The leaving time has a single byte, so 300 goes out as 300 - 256 = 44, written 2C. The style
    // of -1 returns as the FF it was read from.
    EXPECT_EQ(packageData(saveRequestOf(settings)), hex("01"
                                                        "0005 00000000 000061A9 00000000 00000000 00000000"
                                                        "0005 00000003 00000000 00000000 00000000 00000000"
                                                        "2C"
                                                        "0004 00000001 00000000 00000000 00000000"
                                                        "0004 00000000 00000000 00000000 00000000"
                                                        "02 03 04 05 06 07 08 0A 0B 0C 0D 0E 0F FF 11 12"));
}

} // namespace
} // namespace korivan::test
