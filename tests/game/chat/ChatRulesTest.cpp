/*
 * Checks the rules that chat text goes through and the field that draws chat lines. The first
 * tests feed tables of input to the spam score, the trade pattern, the item token registry and the
 * canned replies. The others share one FaceTextField on the stage, which turns appended text into
 * face pictures and link fields a moment later, so time has to advance before the result can be
 * looked at.
 */
#include "base/text.hpp"
#include "display/Bitmap.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "formats/Pattern.hpp"
#include "game/chat/ChatMessageModel.hpp"
#include "game/chat/PersonModel.hpp"
#include "game/chat/itemTokens.hpp"
#include "game/chat/sendingRules.hpp"
#include "game/chat/view/FaceTextField.hpp"
#include "harness/ClientTest.hpp"
#include "harness/Heard.hpp"
#include "resources/BitmapMovieClip.hpp"

namespace korivan::test {
namespace {

class ChatRules : public ClientTest {};

TEST_F(ChatRules, TradePhrasesAddUpToTheSpamScore) {
    // A repeated phrase counts once (出售出售 stays at 0.5), and dots or spaces inside a phrase do not
    // hide it. The score is no plain sum: 元宝出售诚信 gives 1 although 诚信 alone gives 0.8, while 诚信商人
    // reaches 1.3.
    const std::pair<const char*, double> cases[] = {
        {"你好", 0},   {"出售", 0.5},     {"出售出售", 0.5},  {"出..售元 宝", 1}, {"经销", 1},
        {"诚信", 0.8}, {"诚信商人", 1.3}, {"1=100 rmb", 0.8}, {"售出", 0},        {"元宝出售诚信", 1},
    };
    for (const auto& [text, score] : cases) {
        EXPECT_DOUBLE_EQ(spamScore(text), score) << text;
    }
}

TEST_F(ChatRules, TheAntiTradePatternFindsNumbersAndTradeWords) {
    for (const char* text :
         {"hello", "O", "７", "〇", "⒛", "㈩", "⑩", "⒇", "Ъ", "RＭB", "rmb", "TX", "yb", "等", "￥"}) {
        EXPECT_TRUE(ChatMessageModel::filterDataReg().test(text)) << text;
    }
    // Near misses that show where the pattern ends: ⑩ matches but ⑪ does not, and RM needs its B.
    for (const char* text : {"你好", "hi", "⑪", "货后", "RM"}) {
        EXPECT_FALSE(ChatMessageModel::filterDataReg().test(text)) << text;
    }
}

TEST_F(ChatRules, ThePanelAndTheHornReduceTypedBracketsEachInItsWay) {
    ItemTokenRegistry& tokens = ItemTokenRegistry::getInstance();
    // The registry is a shared instance, so the index is set here to make the token text
    // predictable.
    tokens.INDEX = 7;
    ASSERT_EQ(tokens.add({.id = 5001, .typeId = 2003, .name = "Sword"}, tokens.INDEX), "[7,Sword]");
    // A registered token grows to id, type, name and 1 on both ways. A typed four-field bracket
    // such as [1,22,Sword,1] does not survive as a token: the panel keeps its name, the horn a
    // remnant.
    const struct {
        const char* typed;
        const char* channel;
        const char* horn;
    } cases[] = {
        {"看[7,Sword]!", "看[5001,2003,Sword,1]!", "看[5001,2003,Sword,1]!"},
        {"[hello]", "[hello]", "[hello]"},
        {"[x,y]", "[x,y]", "y"},
        {"[1,22,Sword,1]", "Sword", "2"},
        {"[x,[1]23,2,神剑,1]", "[x,[1]23,2,神剑,1]", "123,2,神剑,1]"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(tokens.expandForChannel(each.typed), each.channel);
        EXPECT_EQ(tokens.expandForHorn(each.typed), each.horn);
    }
}

TEST_F(ChatRules, QuickRepliesAndDeclarationsHaveTheirRanges) {
    EXPECT_EQ(PersonModel::getReply(8), "人生最痛苦的事情，莫过于元宝没了！");
    // An id past the last quick reply gives an empty text.
    EXPECT_EQ(PersonModel::getReply(9), "");
    for (int id = 50; id < 60; ++id) {
        const int length = text::length(PersonModel::getReply(id));
        EXPECT_TRUE(length >= 20 && length <= 86) << id;
    }
}

class RichLine : public ClientTest {
protected:
    RichLine() {
        FaceTextField::buildRegExp();
        line->move(20, 20);
    }

    // The conversion is delayed: 5 after an append it is still pending, 10 after it is done.
    void show(const std::string& html) {
        line->appendChatText(html);
        advance(10);
    }
    std::size_t faces() { return screen.findAll<BitmapMovieClip>().size(); }

    Ref<FaceTextField> line = Stage::getInstance().add<FaceTextField>(215, false);
};

TEST_F(RichLine, DrawsFiveFacesAndLeavesTheRestAsText) {
    show("a001a002a003a004a200a005a999");
    EXPECT_EQ(faces(), 4U);
    // Five pictures are drawn, four of them movie clips; the sixth code stays text although a005
    // is within the run of face codes.
    EXPECT_EQ(screen.findAll<Bitmap>().size(), 5U);
    EXPECT_EQ(text::trim(line->text()), "a005a999");
}

TEST_F(RichLine, LinksEveryKindOfToken) {
    // The last field picks the link kind and may itself be the colour: 16314168 is 0xF8EF38 and
    // 65331 is 0x00FF33. With 1121 the colour comes from the first field instead.
    const struct {
        const char* token;
        const char* target;
        std::uint32_t color;
    } cases[] = {
        {"[5,9,甲,1120]", "2,5,0,1120", 0x8800FF},
        {"[#00FF33,12,甲,1121]", "4,12", 0x00FF33},
        {"[31,undefined,甲,1122]", "8,31", 0xE8EF38},
        {"[6,9,甲,16314168]", "2,6,0,16314168", 0xF8EF38},
        {"[6' x=',9,甲,65331]", "2,6' x=',0,65331", 0x00FF33},
    };
    Heard links(*line, TextEvent::LINK);
    for (const auto& each : cases) {
        show(each.token);
        EXPECT_EQ(line->text(), " 甲 ");
        EXPECT_EQ(screen.get<TextField>()->getTextFormat().color, each.color);
        player.tapLink("");
        EXPECT_EQ(links.last().text, each.target);
    }
    // An unknown type still shows its name but gets no link, and brackets with an empty field or
    // no fields stay as typed.
    show("[1,99999999,无名,1][a,,c,d][VIP]");
    EXPECT_EQ(line->text(), " 无名 [a,,c,d][VIP]");
    EXPECT_FALSE(player.canReach(byLink("")));
}

TEST_F(RichLine, MovesNamesAndFacesWholeOverALineEnd) {
    std::string filler;
    // Each round adds one character, which pushes the name and the faces step by step across the
    // line end.
    for (int length = 0; length < 14; ++length, filler += "字") {
        show(filler + "[6,9,九天玄女,255]a001a002尾");
        const auto fields = screen.findAll<TextField>();
        const TextField& main = *fields.front();
        const int name = text::indexOf(line->text(), "九天玄女");
        EXPECT_EQ(main.getLineIndexOfChar(name), main.getLineIndexOfChar(name + 3)) << length;
        EXPECT_EQ(fields.back()->position() + Point(2, 2), main.getCharBoundaries(name)->topLeft()) << length;

        // The last character's box in stage coordinates: the line stands at (20, 20), and the box
        // is shrunk so that mere touching is no overlap.
        const Rect tail = main.getCharBoundaries(main.length() - 1)->translated(20, 20).inflated(-1, -6);
        for (const auto& face : screen.findAll<BitmapMovieClip>()) {
            EXPECT_LE(face->stageBounds().right(), 220) << length;
            EXPECT_FALSE(face->stageBounds().intersects(tail)) << length;
        }
    }
}

TEST_F(RichLine, APendingConversionEndsWithItsText) {
    Heard conversions(*line, FaceTextField::CONVERTED);
    line->appendChatText("a001");
    advance(5);
    // The second text arrives while the first is pending and replaces it, hence one conversion and
    // one face.
    show("a002");
    EXPECT_EQ(conversions.count(), 1);
    EXPECT_EQ(faces(), 1U);

    line->appendChatText("a001");
    line->clear();
    advance(20);
    line->appendSystemChatText("a001");
    line->dispose();
    advance(20);
    EXPECT_EQ(conversions.count(), 1);
    EXPECT_EQ(faces(), 0U);
}

} // namespace
} // namespace korivan::test
