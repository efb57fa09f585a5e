/*
 * Follows on-screen messages through simulated time: a test shows a line, advances the clock and
 * reads back its text, position and opacity. The toasts, the legend, the strips, the fixed line,
 * the revealed text and the big message each keep their own timing, and many of the advances end
 * just before or just after a change. A new duration in the messages therefore means new numbers
 * here. BigMessage is a single shared instance that reuses its text field, so a field fetched once
 * stays valid across calls of Show.
 */
#include "ui/messages/Message.hpp"
#include "core/SettingInfo.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "harness/GameViewTest.hpp"
#include "ui/LayerManager.hpp"
#include "ui/messages/BigMessage.hpp"
#include "ui/messages/MessageItem.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using Messages = GameViewTest;

// Settings that differ from the defaults only in having the legend switched off.
class NoLegends : public Object, public ISettingSource {
public:
    std::optional<SettingInfo> currentSettings() const override { return SettingInfo{.disableLegend = true}; }
};

TEST_F(Messages, ThreeToastsStackWithTheNewestLowestAndThenFade) {
    for (const char* text : {"一", "二", "三", "四"}) {
        Message::show(text);
    }
    // Three toasts fit at once, so the fourth pushes out the oldest.
    EXPECT_THAT(screen.texts(), ElementsAre("二", "三", "四"));
    const auto lines = screen.findAll<MessageItem>();
    // Lines are placed upwards from the origin of their shared parent: the newest ends 3 above it,
    // and older ones have smaller y values.
    EXPECT_EQ(lines[2]->position(), Point(370, -lines[2]->getHeight() - 3));
    EXPECT_LT(lines[1]->y(), lines[2]->y());
    EXPECT_EQ(lines[2]->parent()->y(), 260);

    // At 2.9 seconds the whole stack has risen by 20 and is still opaque; by 4.1 seconds it has
    // gone.
    advance(2900);
    EXPECT_EQ(lines[2]->parent()->y(), 240);
    EXPECT_EQ(lines[2]->alpha(), 1);
    // Called without arguments, this also moves toasts that are already showing.
    Message::setXY();
    EXPECT_EQ(lines[2]->x(), 500);
    advance(1200);
    EXPECT_TRUE(screen.texts().empty());
}

TEST_F(Messages, TheLegendLineObeysTheSetting) {
    Message::play("传闻");
    // The setting is consulted at each play, so it stops the second line but leaves the one
    // already up.
    Instances::provide<ISettingSource>(make<NoLegends>());
    Message::play("又一条");
    EXPECT_THAT(screen.texts(), ElementsAre("传闻"));
    EXPECT_EQ(screen.get<MessageItem>()->x(), 100);
}

TEST_F(Messages, TextsCrossTheStripsEvenlyAndTakeTheirBackdropsAway) {
    Message::display("系统公告");
    const auto text = screen.get<TextField>();
    Message::displayBless({"甲", "乙"});
    advance(15'100);
    // A text enters at x = 500 and leaves at minus its width, so in about 30 seconds it covers 500
    // plus its width. One 100 wide would be at 500 - 600 / 2 = 200 halfway. The tolerance of 5
    // covers the extra 100 ms.
    EXPECT_NEAR(text->x(), 500 - (500 + text->width()) / 2, 5);
    EXPECT_THAT(screen.texts(), ElementsAre("系统公告"));
    advance(15'000);
    EXPECT_TRUE(screen.texts().empty());
    EXPECT_EQ(LayerManager::dialogLayer()->numChildren(), 2) << "the two empty strips";
}

// A menu's ground is see-through, and the words of the lines under it would read between its entries.
TEST_F(Messages, TheLinesFadeUnderAnOpenWindowOrMenuAndComeBackOnceItHasGone) {
    const Sprite& layer = *LayerManager::dialogLayer();
    Message::display("官方人员不会向您索要账号和密码，请谨防受骗。");
    Message::displayBless({"甲", "乙"});
    Message::play("有侠士在山野间寻得传音符，真是羡煞旁人！");
    Message::addfix("三倍运镖已经开启");
    // Gives the strip's text time to move into view; before that no part of it would lie inside
    // the mask.
    advance(1000);
    const std::vector<Ref<DisplayObject>> shown = layer.children();
    ASSERT_EQ(shown.size(), 6) << "two backdrops, two strips, the legend and the fixed line";
    // The indices follow the layer's order of children: the backdrops come first, and the second
    // of them belongs to the first strip. Another child added below these would shift them all.
    const Ref<DisplayObject>& stripBackdrop = shown[1];
    const struct {
        const char* what;
        Ref<DisplayObject> holder;
    } lines[] = {{"the strip", shown[2]}, {"the legend", shown[4]}, {"the fixed line", shown[5]}};
    for (const auto& [what, holder] : lines) {
        SCOPED_TRACE(what);
        // Every round starts from full opacity, so a fade seen later in it comes from this round's
        // menu and is not left over from the last.
        for (const Ref<DisplayObject>& part : layer.children()) {
            EXPECT_EQ(part->alpha(), 1) << "faded with no window open";
        }
        // A menu's ground, over the middle of the words.
        Rect words = holder.as<Sprite>()->getChildAt(0)->stageBounds();
        // A masked text may be far longer than its visible part. Only the overlap with the mask
        // counts, or the menu could end up over words that do not show.
        if (const Ref<DisplayObject> mask = holder->mask()) {
            words = words.intersection(mask->stageBounds());
        }
        ASSERT_FALSE(words.isEmpty()) << "no words show";
        const auto menu = LayerManager::windowLayer()->add<Sprite>();
        menu->graphics().fillRect({0, 0, 60, 40}, 0x203020, 0.6);
        // The 30 is half the menu's width, which centres it on the words: for words from 100 to
        // 300 the menu spans 170 to 230. The words are measured on the stage, so the point is
        // converted for the window layer.
        menu->move(
            LayerManager::windowLayer()->globalToLocal({words.x + words.width / 2 - 30, words.y - 10}));
        advance(100);
        ASSERT_TRUE(menu->stageBounds().intersects(holder->stageBounds()));
        EXPECT_LT(holder->alpha(), 0.5) << "the words read through the menu";
        if (holder == shown[2]) {
            EXPECT_LT(stripBackdrop->alpha(), 0.5) << "the strip's backdrop shows through the menu";
        }
        menu->removeFromParent();
        advance(100);
    }
    for (const Ref<DisplayObject>& part : layer.children()) {
        EXPECT_EQ(part->alpha(), 1) << "a line stays faded once the menu has gone";
    }
}

TEST_F(Messages, ASecondFixedLineReplacesTheFirstAndItsTime) {
    // Nothing is showing yet, so this also checks that fix copes with having no line to remove.
    Message::fix();
    Message::addfix("正在吹东风");
    advance(10'000);
    Message::addfix("正在吹南风");
    // That is 24 seconds after the first line and 14 after the second. The first line's 15 seconds
    // would have run out by now, so the replacement must have started its own count.
    advance(14'000);
    EXPECT_THAT(screen.texts(), ElementsAre("正在吹南风"));
    advance(1100);
    EXPECT_TRUE(screen.texts().empty());
}

TEST_F(Messages, ARevealedTextRisesHoldsAndGoes) {
    Message::reveal("揭晓");
    advance(1400);
    EXPECT_EQ(screen.get<TextField>()->y(), 80);
    advance(800);
    EXPECT_TRUE(screen.texts().empty());
}

TEST_F(Messages, TheBigMessageRisesInHoldsAndIsReplacedWhileFading) {
    BigMessage::getInstance().Show("开天", 1);
    const auto field = screen.get<TextField>();
    EXPECT_EQ(field->position(), Point(200, 180));
    EXPECT_EQ(field->textColor(), 0x8800FF);
    advance(2300);
    EXPECT_EQ(field->y(), 150);
    advance(300);
    EXPECT_LT(field->alpha(), 1);

    // Shown in the middle of the fade. The earlier fade has to be dropped, or it would go on to
    // hide the new text.
    BigMessage::getInstance().Show("辟地", 0, 0xFF0000);
    advance(1000);
    EXPECT_EQ(field->alpha(), 1);
    EXPECT_EQ(field->textColor(), 0xFF0000);
    advance(1000);
    EXPECT_FALSE(field->parent());
}

// A legend line longer than the legend's width but not than the stage, as a guild's call to its boss with
// the link 迎战 at its end, stays on one row; a longer one wraps within the stage.
TEST_F(Messages, ALegendLineThatFitsTheStageStaysOnOneRow) {
    Message::play("鲁俊翔召唤了一级帮派首领(35级)，它已在开天城演武堂前现身，帮众速去<a href='event:6,1,2,3'>"
                  "<u>迎战</u></a>！");
    const auto field = screen.get<TextField>();
    EXPECT_EQ(field->numLines(), 1) << field->width();
    EXPECT_GE(field->stageBounds().x, 0);
    EXPECT_LE(field->stageBounds().right(), screen.stage().stageWidth());
    std::string longer;
    for (int i = 0; i < 3; ++i) {
        longer += "鲁俊翔召唤了一级帮派首领(35级)，它已在开天城演武堂前现身。";
    }
    Message::play(longer);
    // The first line is still up, so both fields are found and the newer one is last.
    const auto fields = screen.findAll<TextField>();
    ASSERT_EQ(fields.size(), 2U);
    EXPECT_GT(fields.back()->numLines(), 1);
    EXPECT_GE(fields.back()->stageBounds().x, 0);
    EXPECT_LE(fields.back()->stageBounds().right(), screen.stage().stageWidth());
}

// A line wider than half the stage, as on the smallest screen, takes the room it needs rather than wrapping
// its last word onto a row of its own; a line wider than the stage still wraps within it.
TEST_F(Messages, TheBigMessageKeepsALineThatFitsTheStageOnOneRow) {
    BigMessage::getInstance().Show("冥王之灵已现世，诸位少侠奋勇杀敌！", 1);
    const auto field = screen.get<TextField>();
    EXPECT_EQ(field->numLines(), 1) << field->width();
    const Rect box = field->stageBounds();
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.right(), screen.stage().stageWidth());
    EXPECT_NEAR(box.center().x, screen.stage().stageWidth() / 2, 1);

    std::string longer;
    for (int i = 0; i < 4; ++i) {
        longer += "冥王之灵已现世，诸位少侠奋勇杀敌！";
    }
    BigMessage::getInstance().Show(longer, 1);
    EXPECT_GT(field->numLines(), 1);
    EXPECT_GE(field->stageBounds().x, 0);
    EXPECT_LE(field->stageBounds().right(), screen.stage().stageWidth());
}

} // namespace
} // namespace korivan::test
