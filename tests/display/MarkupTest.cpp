/*
 * Checks the reading of simple markup into styled text, its writing back, and the filter that
 * decides which typed characters a pattern lets through. Tables pair an input with the plain text,
 * the colour or the accepted characters expected of it. Much of the input is broken on purpose,
 * since the parser is expected to give some sensible text for it and not to fail.
 */
#include "display/text/markup.hpp"
#include "base/text.hpp"
#include "display/text/CharacterFilter.hpp"

#include <gtest/gtest.h>

namespace korivan::test {
namespace {

const TextStyle kBase{.size = 16, .color = 0xFFFFFF};

TextStyle lastStyle(std::string_view html) {
    // Reads the last run, so the markup has to hold some text.
    return markup::parse(html, kBase).runs().back().style;
}

TEST(Markup, ShowsWhatAReaderShouldSee) {
    const std::pair<const char*, const char*> cases[] = {
        {"甲<br>乙<BR/>丙\r\n丁\r戊", "甲\n乙\n丙\n丁\n戊"},
        {"<p>甲</p><p>乙</p>丙", "甲\n乙\n丙"},
        {"<p align='center'>名</p>\n说明", "名\n说明"},
        {"名<br><p>[帮]</p>", "名\n[帮]"},
        {"&lt;b&gt;&amp;amp;&quot;&#20185;&#x4FA0;&#x1F600;", "<b>&amp;\"仙侠😀"},
        {"A&B &; &#0; &#xD800; &#99999999999;", "A&B &; &#0; &#xD800; &#99999999999;"},
        {"1 < 2 > 0 <3", "1 < 2 > 0 <3"},
        {"<blink>甲</font></b>乙<font color", "甲乙<font color"},
        {"<></>", "<>"},
    };
    for (const auto& [html, plain] : cases) {
        // References to zero, to a lone surrogate or to a number out of range stay as they were
        // written, as does a tag that never ends, while unknown tags and stray closing tags
        // vanish.
        EXPECT_EQ(markup::plainText(html), plain) << html;
    }
    // With the last argument set, runs of white space shrink to one space, and none is left at
    // either side of the break.
    EXPECT_EQ(markup::parse("  甲 \n\t<b> 乙</b><br> 丙", kBase, true).units(), u"甲 乙\n丙");
}

TEST(Markup, ReadsColoursHoweverTheyAreWritten) {
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"<font color='#12ab34'>x", 0x12AB34},
        {"<FONT COLOR = \"#12AB34\">x</FONT>", 0x12AB34},
        {"<font color=#ff33>x", 0x00FF33},
        {"<font size='9'color='0xff0000'>x", 0xFF0000},
        {"<font color='#00ff00>x", 0x00FF00},
        {"<font color='red'>x", 0xFFFFFF},
        {"<font color='#ff0000'><font color='#0000ff'>a</font>x", 0xFF0000},
        {"<font color='#ff0000'><b>a</font>x", 0xFFFFFF},
    };
    for (const auto& [html, color] : cases) {
        // An unknown colour name keeps the base's white. In the last case, closing the font also
        // ends the bold text opened inside it, so x is white again and not red.
        EXPECT_EQ(lastStyle(html).color, color) << html;
    }
}

TEST(Markup, NestsSizesLinksAndAlignment) {
    const TextStyle style = lastStyle(
        "<p align='Right'><font size='+4' face='宋体'><a href=\"event:1,a&amp;b\"><b><u>x</u></b></a></font></p>");
    // The size is relative, 16 + 4, and the reference inside the link is decoded.
    EXPECT_EQ(style, (TextStyle{.font = "宋体",
                                .size = 20,
                                .color = 0xFFFFFF,
                                .bold = true,
                                .underline = true,
                                .url = "event:1,a&b",
                                .align = TextAlign::Right}));
    EXPECT_EQ(lastStyle("<font size='2000000000'>x").size, 127);
    EXPECT_EQ(lastStyle("<font size='-99'>x").size, 1);
}

TEST(Markup, WritesBackWhatItRead) {
    const StyledText styled = markup::parse(
        "a&lt;<font color='#ff0000' size='20'><b>红</b>\n<a href='event:&quot;'>链</a></font>", kBase);
    // Compares parsed texts and not markup, because the writer may spell the same style in another
    // way.
    EXPECT_EQ(markup::parse(markup::write(styled, kBase), kBase), styled);
}

TEST(Markup, SurvivesEndlessNestingAndBrokenBytes) {
    std::string html;
    for (int i = 0; i < 50000; ++i) {
        // The byte E4 opens a sequence that never goes on, and still has to count as one character
        // a round.
        html += "<b><font =''= size>\xE4</i>";
    }
    EXPECT_EQ(markup::parse(html, kBase).length(), 50000);
}

TEST(CharacterFilters, AcceptWhatThePatternLists) {
    struct Case {
        const char16_t* pattern;
        const char16_t* accepted;
    };
    // A caret turns listing into excluding, so "a-z^z" takes a but not z. A backslash makes the
    // next character plain, and so does standing last for a hyphen.
    const Case cases[] = {
        {u"0-9", u"5"},     {u"^0-9", u"aZ-^仙"}, {u"a-z^z", u"a"},          {u"A-Z", u"AZ"},
        {u"\\-\\^", u"-^"}, {u"0-9-", u"5-"},     {u"\u4E00-\u9FA5", u"仙"}, {u"", u""}};
    for (const auto& [pattern, expected] : cases) {
        std::u16string accepted;
        for (const char16_t typed : std::u16string_view(u"aZ5-^仙")) {
            if (const auto character = CharacterFilter(pattern).accept(typed)) {
                accepted += *character;
            }
        }
        EXPECT_EQ(text::fromUtf16(accepted), text::fromUtf16(expected)) << text::fromUtf16(pattern);
    }
}

} // namespace
} // namespace korivan::test
