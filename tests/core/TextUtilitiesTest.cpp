/*
 * Pins the exact texts that the client's helpers give for templates, money, names, markup, dates,
 * countdowns and banned phrases, chiefly at the values where the result changes its shape. Results
 * and expected texts go in pairs through expectTexts(), which compares them one by one. The notice
 * and the list of block words are state kept between calls, so for these two the order of loading
 * and reading matters; the other helpers are checked by their return value.
 */
#include "core/BlockWordHelper.hpp"
#include "core/DateUtil.hpp"
#include "core/ErrorStrUtil.hpp"
#include "core/GlobalUtil.hpp"
#include "core/GongGaoUtil.hpp"
#include "core/StringTool.hpp"
#include "core/Tools.hpp"
#include "harness/ClientTest.hpp"
#include "net/SizedInt.hpp"
#include "platform/Clock.hpp"

namespace korivan::test {
namespace {

using TextUtilities = ClientTest;

/// Each case is a result and the text that it should be.
void expectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(TextUtilities, TemplatesAreFilledValueByValue) {
    using StringTool::changeTxt;
    // Values are put in one after another, over the text as filled so far: "{1}" given as the
    // first value is itself replaced by the second, hence "xx". A place without a value stays as
    // it is, and 2.0 prints without a fraction.
    expectTexts({{changeTxt("{0}/1000", 5), "5/1000"},
                 {changeTxt("{0}"), "{0}"},
                 {changeTxt("{1}{1}", "a", std::string("b")), "bb"},
                 {changeTxt("{0}{1}", "{1}", "x"), "xx"},
                 {changeTxt("{0} {1} {2}", Int16(-7), 2.0, 2.5), "-7 2 2.5"}});
}

TEST_F(TextUtilities, MoneyIsSplitGroupedAndReadBack) {
    const auto parts = [](int amount) {
        const Tools::Coin coin = Tools::copperToCoin(amount);
        return coin.n1 + "|" + coin.n2 + "|" + coin.n3;
    };
    // n1 counts 10,000 copper and n2 counts 100: 102 * 10,000 + 3 * 100 + 4 is 1,020,304. Parts
    // that are zero come out empty, as in "5||".
    expectTexts({{parts(1'020'304), "102|3|4"},
                 {parts(50'000), "5||"},
                 {Tools::copperToStr(0), "0"},
                 {Tools::copperToStr(999), "999"},
                 {Tools::copperToStr(1000), "1,000"},
                 {Tools::numberFormat(-123), "-123"},
                 {Tools::numberFormat(-123'456), "-123,456"},
                 {Tools::numberFormat(12'345'678'901), "12,345,678,901"}});
    EXPECT_EQ(Tools::coinToCopper("", "7", "5"), 705);
    EXPECT_EQ(Tools::strToCopper("1,234"), 1234);
    // 3,000,000,000 does not fit an int and comes back one digit shorter; 2,000,000,000 still fits
    // and stays whole.
    EXPECT_EQ(Tools::strToCopper("3,000,000,000"), 300'000'000);
    EXPECT_EQ(Tools::strToCopper("2000000000"), 2'000'000'000);
    EXPECT_EQ(Tools::strToCopper("much"), 0);
}

TEST_F(TextUtilities, NamesChangeAtTheirBounds) {
    // The cases sit on both sides of a bound: 999 has no rank and 1000 has the first. For
    // designations 500 itself is a gap between two titles, and above 100,000 there is none again.
    // The camp's name ends in a no-break space, which belongs to the text.
    expectTexts({{Tools::toChinese(11), ""},
                 {Tools::careerConversion(0), "不限"},
                 {Tools::campConversion(3), "妖尊\xC2\xA0"},
                 {Tools::cultivationConversion(999), "无"},
                 {Tools::cultivationConversion(1000), "旋照"},
                 {Tools::cultivationConversion(400'000), "大乘"},
                 {Tools::designationConversion(499), "悲剧英雄"},
                 {Tools::designationConversion(500), "无"},
                 {Tools::designationConversion(501), "欺凌弱小"},
                 {Tools::designationConversion(100'001), "无"},
                 {ErrorStrUtil::getTransmitStr(17), ""},
                 {ErrorStrUtil::getTaskStr(112), "您的背包空间不足，不能接!"}});
}

TEST_F(TextUtilities, FullWidthFormsAreFound) {
    // The two texts differ only in the exclamation mark, which is full-width in the first and
    // ASCII in the second.
    EXPECT_TRUE(Tools::checkUnicode("你好！"));
    EXPECT_FALSE(Tools::checkUnicode("你好!"));
    EXPECT_TRUE(Tools::checkHanEnNum("我是Ｇｍ"));
    EXPECT_FALSE(Tools::checkHanEnNum("gm ｇ ｍ"));
}

TEST_F(TextUtilities, MarkupIsPaddedBrokenAndStripped) {
    // Width counts a Chinese character as two: "a剑" is 3 wide and gets two blanks to reach 5,
    // while "宝剑" is 4 wide and is left alone. A lone "<" that opens no tag survives the stripping.
    expectTexts({{GlobalUtil::addBlank("a剑", 5), "a剑&nbsp;&nbsp;"},
                 {GlobalUtil::addBlank("ab", 3, "left"), "&nbsp;ab"},
                 {GlobalUtil::addBlank("宝剑", 3), "宝剑"},
                 {GlobalUtil::addBR("一二三", 2), "一二<br/>三<br/>"},
                 {GlobalUtil::addBR(""), ""},
                 {GlobalUtil::removeHtml("<font color='#FF0000'>a</FONT><br/>b <"), "ab <"},
                 {TextHtmlUtil::addSpaces(1), "&nbsp;&nbsp;"}});
}

TEST_F(TextUtilities, TheNoticeIsBoldOnlyIfSomePairOfMarkersHoldsNoBlank) {
    // There is one notice for the whole client, so each call sets it and copies it out before the
    // next one; the braces below are evaluated from left to right.
    const auto converted = [](std::string_view notice) {
        GongGaoUtil::getInstance().setContent(notice);
        return GongGaoUtil::getInstance().content();
    };
    // One pair without a blank inside is enough to convert the markers throughout, even the last
    // "[&" that is never closed, and line breaks with them. In the second notice the blank leaves
    // everything as it was.
    expectTexts(
        {{converted("[&新版本&]\n内容[&"), "<b>新版本</b><br/>内容<b>"}, {converted("[&a b&]"), "[&a b&]"}});
    EXPECT_THAT([] { make<GongGaoUtil>(); },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("非法实例化对象")))
        << "there is one notice, reached by getInstance()";
}

TEST_F(TextUtilities, DatesShowInLocalTime) {
    // The expected texts are eight hours ahead of UTC, so they hold only in such a time zone.
    constexpr double kSunday = 1'330'808'767'000; // 21:06:07 on the day before, in UTC
    // The variants differ in padding and unit: secondToStr() takes seconds, the millisecond ones
    // do not pad alike, and 30 February 2012 rolls over to 1 March. transTimeByString() merely
    // cuts its text, so missing minutes leave a bare colon.
    expectTexts({{DateUtil::millisecondToStr(kSunday), "2012-3-4 05:06:07"},
                 {DateUtil::millisecondToStr2(kSunday), "2012-03-04 05:06:07"},
                 {DateUtil::secondToStr(kSunday / 1000), "2012-03-04"},
                 {DateUtil::transDate("1330808767000"), "2012-03-04"},
                 {DateUtil::millisecondToCnStr(kSunday), "2012年3月4日 05:06:07"},
                 {DateUtil::millisecondToCnWeekStr(kSunday), "2012年3月4日 星期日 05:06:07"},
                 {DateUtil::millisecondToMDStr(kSunday), "3月4日 05:06:07"},
                 {DateUtil::transTime(DateUtil::stringToDate("20120230050607")), "2012-03-01 05:06"},
                 {DateUtil::transTimeByString("2012030405"), "2012-03-04 05:"},
                 {DateUtil::getNowDateString(), "10:00:00"},
                 {Tools::timeConversion("1330808767"), "2012-3-4"},
                 {Tools::timeConversion("1330808767", "mm-dd hh-MM"), "3-4 5:6"},
                 {Tools::timeConversion("1330808767", "other"), "3//0 5:6"}});
}

TEST_F(TextUtilities, CountdownsKeepTheirShapes) {
    using namespace DateUtil;
    // getBiaoString() takes seconds and getBiaoCNString() milliseconds. The first drops fractions,
    // reads a negative time as zero and lets hours grow past two digits; with 2 parts, 3700 s
    // loses its hour and shows 01:40. The second still writes a full hour as 60 minutes, and keeps
    // zero minutes only when seconds follow, as in 7,205,000.
    expectTexts({{getBiaoString(3661), "01:01:01"},
                 {getBiaoString(59.9), "00:00:59"},
                 {getBiaoString(3700, 2), "01:40"},
                 {getBiaoString(1'440'000), "400:00:00"},
                 {getBiaoString(-61), "00:00:00"},
                 {getBiaoCNString(0), ""},
                 {getBiaoCNString(0, true), "0分0秒"},
                 {getBiaoCNString(1999), "1秒"},
                 {getBiaoCNString(3'600'000), "60分"},
                 {getBiaoCNString(3'660'000), "1小时1分"},
                 {getBiaoCNString(7'200'000), "2小时"},
                 {getBiaoCNString(7'205'000), "2小时0分5秒"},
                 {secondToDayStr(90'000), "1天1小时"},
                 {formatTime(-5), "00"},
                 {TimerUtil::formToTimeString(65, "小时", "分"), "00小时01分05"},
                 {Tools::timeConvert(442'800), "123 : 00 : 00"}});
}

TEST_F(TextUtilities, LettersAndBlanksDoNotHideABannedPhrase) {
    // Letters, digits, underscores and blanks, the full-width one included, are passed over
    // between the characters of a phrase. Punctuation or another Chinese character breaks it, as
    // the allowed texts below show.
    for (const char* text : {"茉 a 莉 花", "ml花", "看[URL=x", "革_9\t命", "广　场"}) {
        EXPECT_FALSE(BlockWordHelper::isAllow(text)) << text;
    }
    for (const char* text : {"", "茉，莉花", "广大场", "ML 花", "命"}) {
        EXPECT_TRUE(BlockWordHelper::isAllow(text)) << text;
    }
}

TEST_F(TextUtilities, BlockWordsArePatternsAndBadEntriesAreSkipped) {
    using namespace BlockWordHelper;
    // Without a loaded list nothing is blocked.
    EXPECT_FALSE(checkBlockWord("abc"));
    // Empty entries and "(", which is no valid pattern, are skipped; an empty pattern would match
    // everything. Blanks belong to the entry, so " def" catches "a def" but not "def", and the dot
    // in x.z stands for any character.
    loadDicTC("abc,,(,测试,x.z, def,MiX,");
    for (const char* text : {"ABC", "Abc", "这是测试", "xyz", "a def"}) {
        EXPECT_TRUE(checkBlockWord(text)) << text;
    }
    // "MiX" misses even its own spelling, though "abc" catches "ABC": capitals in the text are
    // ignored, those in an entry are not.
    for (const char* text : {"你好(", "def", "MiX"}) {
        EXPECT_FALSE(checkBlockWord(text)) << text;
    }
    // Replacement ignores capitals on both sides, so here "mix" is caught by "MiX". Each match
    // becomes one star whatever its length: two for 测试测试, one for mix and, after the blank, one
    // for x-z.
    expectTexts({{changeBlockWord("qAbCq"), "q*q"}, {changeBlockWord("测试测试mix x-z好"), "*** *好"}});
}

} // namespace
} // namespace korivan::test
