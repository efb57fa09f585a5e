/*
 * Lays out, edits and draws one text field, and checks its text, its measured geometry and its
 * pixels. The fixture puts the field at the stage's origin, so the player's pointer positions are
 * also positions in the field. The expected numbers rest on the fixture's format and on a margin
 * of 2 on each side: 5 * 20 + 4 = 104 wide and 2 * 23 + 4 = 50 high. Calls on the field act as the
 * program, while `player` acts through keys, pointer and input method, and the two follow
 * different rules.
 */
#include "display/text/TextField.hpp"

#include "display/BitmapData.hpp"
#include "display/Stage.hpp"
#include "harness/ClientTest.hpp"

namespace korivan::test {
namespace {

/// At size 20 a Chinese character is 20 wide and a line 23 high, so the field holds 5 by 2.
class TextFields : public ClientTest {
protected:
    TextFields() {
        field->setDefaultTextFormat({.size = 20, .color = 0xFFFFFF});
        field->setSize(104, 50);
        // Counts the edits announced by CHANGE; text set by code is expected to add none.
        field->addEventListener(TextField::CHANGE, field, [this] { ++changes; });
    }

    // The field becomes an input field before the tap, so that the tap can give it the focus for
    // typing.
    void edit() {
        field->setType(TextFieldType::INPUT);
        player.tap(field);
    }

    /// How many pixels of the picture's corner are neither black nor white.
    static int greyPixels(const BitmapData& picture, int side) {
        int count = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // One channel is enough, since white text on black is grey at its soft edges.
                const std::uint32_t blue = picture.getPixel(x, y) & 0xFFU;
                count += blue > 0x20 && blue < 0xE0 ? 1 : 0;
            }
        }
        return count;
    }

    Ref<TextField> field = screen.stage().add<TextField>();
    int changes = 0;
};

TEST_F(TextFields, WrapAndMeasure) {
    field->setText("天地玄黄宇宙洪荒");
    EXPECT_EQ(field->textWidth(), 160);
    EXPECT_EQ(field->width(), 104);

    field->setWordWrap(true);
    // The first five characters fill the first line, so the second starts at index 5.
    EXPECT_EQ(field->getLineText(1), "宙洪荒");
    EXPECT_EQ(field->textHeight(), 46);
    // Index 6 is the second character of the second line: x = 2 + 20, y = 2 + 23.
    EXPECT_EQ(field->getCharBoundaries(6), Rect(22, 25, 20, 23));
    EXPECT_EQ(field->getCharIndexAtPoint({30, 30}), 6);
    // The second line holds three characters and ends at x 62, so 90 is beside the text.
    EXPECT_EQ(field->getCharIndexAtPoint({90, 30}), -1);
    EXPECT_EQ(field->getCharBoundaries(8), std::nullopt);

    field->setTextFormat({.align = TextAlign::Right, .leading = 4});
    // Three characters take 60, so the line starts at 102 - 60 = 42. The leading of 4 moves it
    // from 25 down to 29.
    EXPECT_EQ(field->getCharBoundaries(5), Rect(42, 29, 20, 23));

    field->setText("天地玄黄宇，宙");
    EXPECT_EQ(field->getLineText(1), "宇，宙") << "a comma never starts a line";
}

TEST_F(TextFields, AutoSizeKeepsItsAnchor) {
    field->setAutoSize(TextFieldAutoSize::LEFT);
    field->setText("天地\n玄\n");
    // Two characters and the margins make 44. The height is that of two lines: the newline at the
    // end adds none.
    EXPECT_EQ(field->stageBounds(), Rect(0, 0, 44, 50));

    field->setText("");
    field->setAutoSize(TextFieldAutoSize::CENTER);
    // The middle of the 104 the field was given is 52. It must hold for text narrower and wider
    // than that; six characters need 124.
    for (const char* text : {"天", "天地玄黄宇宙", "天地"}) {
        field->setText(text);
        EXPECT_EQ(field->stageBounds().center().x, 52) << text;
    }
}

TEST_F(TextFields, ReplacingARangeKeepsTheStylesRoundIt) {
    field->setHtmlText("😀<font color='#ff0000'>[1,剑]</font>尾");
    // Indices count UTF-16 units. The emoji takes 0 and 1, so 2 to 7 is "[1,剑]", and afterwards
    // the last character stands at 5.
    field->replaceText(2, 7, " 剑 ");
    EXPECT_EQ(field->text(), "😀 剑 尾");
    EXPECT_EQ(field->getTextFormat(3).color, 0xFF0000U);
    EXPECT_EQ(field->getTextFormat(5).color, 0xFFFFFFU);
    EXPECT_EQ(field->getCharBoundaries(5)->width, 20);
    // A start beyond the text and an end before it take nothing out; the new text goes to the end.
    field->replaceText(90, -3, "！");
    EXPECT_EQ(field->text(), "😀 剑 尾！");
}

TEST_F(TextFields, ScrollByWheelAndFingerWithoutFollowingALink) {
    std::vector<std::string> links;
    screen.stage().addEventListener(TextEvent::LINK, field,
                                    [&](const TextEvent& link) { links.push_back(link.text); });
    field->setHtmlText("一\n<a href='event:6,10,2'>二</a><a href='http://a.b'>外</a>\n三\n四\n五");
    EXPECT_EQ(field->maxScrollV(), 4);

    // All three taps are on the second line: beside the text, on the web link, and on the event
    // link. Only the last gives a LINK event, with "event:" taken off.
    player.tap({52, 35}).tap({32, 35}).tap({12, 35});
    EXPECT_THAT(links, testing::ElementsAre("6,10,2"));

    // The finger moves up 23, one line, so the field scrolls by one. Though it started on the
    // link, a drag does not follow it.
    player.drag({12, 35}, {12, 12});
    EXPECT_EQ(field->scrollV(), 2);
    EXPECT_EQ(links.size(), 1U);
    EXPECT_EQ(field->linkAt({12, 12}), "6,10,2");

    player.wheel(field, -9);
    EXPECT_EQ(field->scrollV(), 4);
    EXPECT_EQ(field->bottomScrollV(), 5);
}

TEST_F(TextFields, TypingAndEditingKeys) {
    edit();
    // LEFT puts the caret before the last character, and one BACKSPACE removes the whole emoji.
    // ENTER does nothing in a field of a single line.
    player.type("天地😀黄").key(KeyCode::LEFT).key(KeyCode::BACKSPACE).type("玄").key(KeyCode::ENTER);
    EXPECT_EQ(field->text(), "天地玄黄");

    // DELETE removes 天, then 地 is selected and cut, to be pasted at the end.
    player.key(KeyCode::HOME)
        .key(KeyCode::DELETE)
        .key(KeyCode::RIGHT, {.shift = true})
        .key('X', {.ctrl = true});
    player.key(KeyCode::END).key('V', {.ctrl = true});
    EXPECT_EQ(field->text(), "玄黄地");

    field->setMultiline(true);
    player.key(KeyCode::ENTER).key(KeyCode::ENTER).type("宇");
    EXPECT_EQ(field->scrollV(), 2);
    // The caret goes up across the empty line and still lands after the first character, so its
    // column is remembered.
    player.key(KeyCode::UP).key(KeyCode::UP).type("之");
    EXPECT_EQ(field->text(), "玄之黄地\n\n宇");

    // Selects the two characters between x 2 and 42, which typing then replaces.
    player.drag({3, 12}, {41, 12}).type("一");
    EXPECT_EQ(field->text(), "一黄地\n\n宇");
}

TEST_F(TextFields, LimitsHoldForThePlayerOnly) {
    field->setMaxChars(3);
    field->setRestrict("0-9");
    edit();
    clipboard.setText("2x\n345");
    // The "a" is refused. Of the pasted text only digits count and only two more fit, giving
    // "123"; the last "9" finds no room. That makes two changes.
    player.type("a1").key('V', {.ctrl = true}).type("9");
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(changes, 2);

    field->replaceSelectedText("仙仙");
    EXPECT_EQ(field->text(), "123仙仙");
    EXPECT_EQ(changes, 2);

    field->setType(TextFieldType::DYNAMIC);
    player.key('A', {.ctrl = true}).key(KeyCode::DELETE).key('V', {.ctrl = true});
    EXPECT_EQ(field->text(), "123仙仙");
}

TEST_F(TextFields, TheInputMethodComposesInPlace) {
    edit();
    // While the input method composes, BACKSPACE is not the field's, so 修 stays. The width beyond
    // 40 comes from the letters being composed.
    player.type("修").compose("xian").key(KeyCode::BACKSPACE);
    advanceFrames();
    EXPECT_EQ(field->text(), "修");
    EXPECT_GT(field->textWidth(), 40);
    EXPECT_TRUE(inputMethod.caret);

    player.type("仙");
    EXPECT_EQ(field->textWidth(), 40);

    // Tapping elsewhere drops the unfinished word.
    player.compose("lu").tap({400, 400});
    advanceFrames();
    EXPECT_EQ(field->textWidth(), 40);
    EXPECT_FALSE(inputMethod.caret);
}

TEST_F(TextFields, TheCaretStaysInViewOnALongLine) {
    edit();
    player.type("天地玄黄宇宙洪荒");
    // The whole line is 160 wide, but the caret is held at the right inner edge, 2 + 100.
    EXPECT_EQ(field->textInputArea()->x, 102);
    player.key(KeyCode::HOME);
    EXPECT_EQ(field->textInputArea()->x, 2);
}

TEST_F(TextFields, APasswordIsNeitherShownNorCopied) {
    field->setText("**");
    const double starsWidth = field->textWidth();
    field->setText("");
    field->setDisplayAsPassword(true);
    edit();
    // Copying and cutting both leave the clipboard empty, and cutting leaves the text in place as
    // well.
    player.type("密码").key('A', {.ctrl = true}).key('C', {.ctrl = true}).key('X', {.ctrl = true});
    EXPECT_EQ(field->textWidth(), starsWidth);
    EXPECT_EQ(field->text(), "密码");
    EXPECT_EQ(clipboard.text(), "");
}

TEST_F(TextFields, StaySharpOnAStretchedStageAndRedrawOnlyOnChange) {
    field->setText("国");
    const int plain = greyPixels(*screen.picture(), 30);
    field->setText("国");
    // Setting the same words again must leave nothing to paint.
    EXPECT_FALSE(screen.stage().render());

    screen.stage().setWindowSize(3200, 1920);
    // Soft edges grow with the outline of a letter drawn afresh, but with the area of a stretched one.
    EXPECT_GT(plain, 0);
    // The stage is stretched 4 times each way, so 120 pixels show what 30 did. Outlines grow about
    // 4 times and areas 16 times; 8 lies between.
    EXPECT_LT(greyPixels(*screen.picture(), 120), plain * 8);
}

TEST_F(TextFields, AnOutlinedLabelShowsItsNewWordsOnAStretchedStage) {
    screen.stage().setWindowSize(1920, 1080);
    field->setFilters({GlowFilter{.color = 0x000000, .blurX = 2, .blurY = 2, .strength = 10}});
    field->setText("国");
    const int first = greyPixels(*screen.picture(), 30);
    field->setText("一");
    const int second = greyPixels(*screen.picture(), 30);
    EXPECT_GT(second, 0);
    // 一 has far fewer edges than 国, so a count that did not fall would mean the old word was still
    // shown.
    EXPECT_LT(second, first);
}

TEST_F(TextFields, AnEmojiIsDrawnInItsOwnColours) {
    field->setText("\U0001F600");
    const Ref<BitmapData> picture = screen.picture();
    int coloured = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const std::uint32_t pixel = picture->getPixel(x, y);
            const int red = static_cast<int>(pixel >> 16 & 0xFFU);
            const int blue = static_cast<int>(pixel & 0xFFU);
            coloured += red - blue > 0x60 ? 1 : 0;
        }
    }
    // A white box with the code point in it has no such pixel; the yellow face has many.
    EXPECT_GT(coloured, 40);
}

TEST_F(TextFields, HostileContentIsDrawnWithoutHarm) {
    // The tag is never closed, the line is far wider than the field, and it ends in a byte that is
    // not valid UTF-8 and a control character.
    field->setHtmlText("<font size='999' letterspacing='999'>" + std::string(20000, 'W') + "\xFF\x01");
    EXPECT_GT(field->textWidth(), 0);
    screen.picture();
    field->setWordWrap(true);
    field->setWidth(0);
    // A negative leading far larger than a line and a margin wider than the field, at width 0.
    // Laying this out and drawing it only has to come to an end.
    field->setHtmlText("<textformat leading='-999' leftmargin='999'>天地\n\n玄黄");
    field->setScrollV(99);
    screen.picture();
}

} // namespace
} // namespace korivan::test
