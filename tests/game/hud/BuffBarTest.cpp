/*
 * Drives the HUD's buff icons through a simulated server and player and checks what the screen
 * then shows. Each case pushes lists of id, value and seconds left, then looks the icons up by id
 * to read their place, time or tooltip. Goods and skills arrive as separate messages but share one
 * bar, so several cases push both. Time passes through advance(), which takes milliseconds, while
 * the buffs count in seconds.
 */
#include "HudFixture.hpp"
#include "game/hud/buffs.hpp"
#include "game/hud/view/BuffContainer.hpp"
#include "game/skills/SkillManager.hpp"

namespace korivan::test {
namespace {

constexpr int kSkill = 25003;

class BuffBar : public HudFixture {
protected:
    // Goods travel under their own message number but in the same record as skills, so the number
    // alone tells the two kinds apart.
    void pushGoods(std::vector<BuffNode> list) { server.push(13014, SCMD13013{std::move(list)}); }
    void pushSkills(std::vector<BuffNode> list) { server.push(13013, SCMD13013{std::move(list)}); }

    // Gives null when no icon has the id, which the absence checks rely on; a case that reads
    // through the result needs the icon to be there.
    Ref<BuffItem> icon(int id) const {
        for (const Ref<BuffItem>& each : screen.findAll<BuffItem>()) {
            if (each->id == id) {
                return each;
            }
        }
        return nullptr;
    }
};

TEST_F(BuffBar, GoodsFillTheFirstLinesAndSkillsStandBelow) {
    std::vector<BuffNode> goods;
    for (const int id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1100, 13, 20, 23006, 23106}) {
        goods.push_back({id, 500, 0});
    }
    pushSkills({{kSkill, 1, 30}, {25004, 1, 0}});
    pushGoods(goods);
    EXPECT_EQ(icon(23106)->position(), Point(23, 23));
    EXPECT_EQ(icon(kSkill)->position(), Point(0, 46));
    EXPECT_FALSE(icon(25004));
    EXPECT_EQ(BuffContainer::getInstance().getHpBuffValue(), 500);

    player.tap(icon(23006));
    EXPECT_TRUE(screen.shows("剩余量：500"));
    screen.shot("hud-buffs");
    BuffContainer::getInstance().hideAllbuff();
    EXPECT_EQ(screen.findAll<BuffItem>().size(), 1U);
}

TEST_F(BuffBar, IconsCountDownThroughRedrawsAndCloseUp) {
    pushGoods({{1000, 5, 3}, {1001, 5, 1}, {23006, 5, 60}, {13, 1200, 2}});
    pushSkills({{kSkill, 1, 10}});
    EXPECT_FALSE(icon(1001));
    advance(3000);
    EXPECT_FALSE(icon(1000));
    EXPECT_EQ(icon(23006)->x(), 0);
    // Id 13 still reads 2 after three seconds: its third number does not run down as the others'
    // do.
    EXPECT_EQ(icon(13)->remainingTime(), 2);

    const int left = icon(23006)->remainingTime();
    EXPECT_LT(left, 60);
    pushGoods({{23106, 5, 60}});
    // A list that leaves out 23006 neither removes it nor resets its time; only a new entry with
    // its id does that.
    EXPECT_EQ(icon(23006)->remainingTime(), left);
    pushGoods({{23006, 5, 90}});
    EXPECT_EQ(icon(23006)->remainingTime(), 90);
    advance(9000);
    EXPECT_FALSE(icon(kSkill));
}

TEST_F(BuffBar, TooltipsTellTheEffectAndTheTimeLeft) {
    const std::pair<int, const char*> times[] = {
        {3600, "1小时0分钟"}, {3661, "1小时1分钟1秒"}, {120, "2分钟"}, {59, "59秒"}};
    for (const auto& [seconds, text] : times) {
        // Zero minutes are written after an hour, but zero seconds are dropped: 3661 is 3600 + 60
        // + 1.
        EXPECT_EQ(buffTimeText(seconds), text);
    }
    EXPECT_EQ(goodsBuffTips({1003, 80, 60}),
              "<font size='13'><b>元神幻化符</b></font>\n"
              "获得幻化外形，同时得到80闪避的属性加成，持续30分钟。\n剩余持续时间：1分钟");
    EXPECT_TRUE(goodsBuffTips({1107, 10, 0}).ends_with("同时得到10的属性加成，持续5分钟。"));
    EXPECT_EQ(goodsBuffTips({1007, 10, 60}), "未知物品Buff");
    EXPECT_EQ(goodsBuffTips({13, 4000, 0}),
              "好友增益效果：\n<font color='#00B050'>怪物经验105%；\n法力上限+200</font>");
    EXPECT_EQ(skillBuffTips({1, 1, 5}), "\n剩余持续时间：5秒");

    pushSkills({{kSkill, 2, 30}});
    player.tap(icon(kSkill));
    const Ref<SkillVo> skill = SkillManager::getInstance().getSkill(kSkill);
    EXPECT_TRUE(screen.shows(skill->name));
    EXPECT_EQ(skill->level(), 0);
}

TEST_F(BuffBar, AnOpenTooltipCountsTheTimeLeftAndGoesWithThePointer) {
    for (const int id : {23006, kSkill}) {
        if (id == kSkill) {
            pushSkills({{kSkill, 1, 90}});
        } else {
            pushGoods({{23006, 0, 284}});
        }
        player.tap(icon(id));
        const std::string first = id == kSkill ? "1分钟30秒" : "4分钟44秒";
        EXPECT_TRUE(screen.shows("剩余持续时间：" + first)) << id;
        // Twenty seconds on, 90 becomes 70 (1:10) and 284 becomes 264 (4:24).
        advance(20'000);
        const std::string later = id == kSkill ? "1分钟10秒" : "4分钟24秒";
        EXPECT_TRUE(screen.shows("剩余持续时间：" + later)) << id << ": the open tooltip stopped counting";
        EXPECT_FALSE(screen.shows("剩余持续时间：" + first)) << id;
        player.moveTo(Point(400, 300));
        EXPECT_FALSE(screen.shows("剩余持续时间：")) << id << ": the tooltip stayed as the pointer left";
    }
}

TEST_F(BuffBar, TellsWhichDisguiseANewOneWouldReplace) {
    const BuffContainer& bar = BuffContainer::getInstance();
    EXPECT_FALSE(bar.getHaveChangeBodyGoodBuff().isHave);
    pushGoods({{1007, 0, 0}, {28047, 0, 0}, {1002, 0, 0}, {16011, 0, 0}});
    EXPECT_EQ(bar.getHaveChangeBodyGoodBuff().goodName, "圣诞雪人");
    EXPECT_EQ(bar.getHaveChangePetHorse(BuffContainer::kFestivalMount).goodName, "圣诞坐骑");
    EXPECT_FALSE(bar.getHaveChangePetHorse(BuffContainer::kFestivalGoddess).isHave);
}

} // namespace
} // namespace korivan::test
