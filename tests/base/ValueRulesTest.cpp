/*
 * Pins the rules by which texts, numbers and bytes are converted, mostly with input that is cut,
 * malformed or out of range. Texts are UTF-8 but are measured in UTF-16 units, and number
 * conversions give a defined value where a plain cast would not. Only the byte reader and writer
 * answer bad input with an exception.
 */
#include "base/bytes.hpp"
#include "base/number.hpp"
#include "base/text.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace korivan::test {
namespace {

TEST(TextRules, PositionsCountUtf16Units) {
    // Five units: one each for a, 仙 and b, and two for the emoji, which lies outside the basic
    // plane.
    const std::string line = "a仙😀b";
    EXPECT_EQ(text::length(line), 5);
    EXPECT_EQ(text::substr(line, 1, 3), "仙😀");
    EXPECT_EQ(text::slice(line, -1), "b");
    EXPECT_EQ(text::slice(line, 9, 2), "");
    EXPECT_EQ(text::substr(line, 0, 3), "a仙\uFFFD") << "half a pair";
    EXPECT_EQ(text::indexOf(line, "b"), 4);
}

TEST(TextRules, AShortenedTextEndsInAnEllipsisAndKeepsItsPairsWhole) {
    EXPECT_EQ(text::shortened("a仙😀b", 5), "a仙😀b");
    // The limit counts the kept units and the ellipsis comes on top: 4 keeps a, 仙 and the pair. A
    // limit of 3 would split the pair, so it is dropped whole.
    EXPECT_EQ(text::shortened("a仙😀b", 4), "a仙😀…");
    EXPECT_EQ(text::shortened("a仙😀b", 3), "a仙…") << "half a pair";
    EXPECT_EQ(text::shortened("a仙😀b", 0), "…");
}

TEST(TextRules, InvalidUtf8BecomesReplacementCharacters) {
    // One replacement stands for each bad byte, not for each sequence: the two bytes of the
    // cut-off character give two.
    for (const std::string_view bad : {"\x80", "\xC0\xAF", "\xE4\xBB", "\xED\xA0\x80", "\xF5\x80\x80\x80"}) {
        EXPECT_EQ(text::toUtf16(text::sanitize(bad)), std::u16string(bad.size(), u'\uFFFD'));
    }
}

TEST(NumberRules, JunkReadsAsZero) {
    const std::pair<std::string_view, double> cases[] = {
        {" 12 ", 12}, {"-1.5", -1.5}, {"+3", 3},  {"0xFF", 255}, {"1e3", 1000}, {".5", 0.5},
        {"", 0},      {"12px", 0},    {"--1", 0}, {"nan", 0},    {"inf", 0},    {"1e999", 0}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(number::parse(text), value) << text;
    }
    // parse() wants the whole text to be a number, while this one takes the digits in front.
    EXPECT_EQ(number::parseLeadingInt("12px"), 12);
}

TEST(NumberRules, AnyRealGivesADefinedInteger) {
    // Reals are cut towards zero and then wrap at 2^32: 4294967297 is 2^32 + 1 and gives 1.
    const std::pair<double, int> cases[] = {
        {-1.9, -1}, {NAN, 0}, {INFINITY, 0}, {4294967297.0, 1}, {1e300, 0}};
    for (const auto& [real, integer] : cases) {
        EXPECT_EQ(number::toInt(real), integer) << real;
    }
    // Halves go upwards, so -2.5 becomes -2 and not -3.
    EXPECT_EQ(number::round(-2.5), -2);
}

TEST(NumberRules, RealsPrintShortest) {
    EXPECT_EQ(number::toText(3.0), "3");
    EXPECT_EQ(number::toText(0.1), "0.1");
    EXPECT_EQ(number::toText(-0.0), "0");
    EXPECT_EQ(number::toFixed(2.5, 0), "3");
    EXPECT_EQ(number::toFixed(-0.001, 1), "0.0");
}

TEST(ByteRules, NumbersAreBigEndianAndTheEndIsChecked) {
    ByteWriter writer;
    writer.write16(-2);
    writer.writeText("仙");
    // The text follows its length in bytes, held in 16 bits: 00 03 for one character of three
    // bytes. That is why 65536 bytes are refused.
    EXPECT_EQ(writer.bytes(), (Bytes{0xFF, 0xFE, 0x00, 0x03, 0xE4, 0xBB, 0x99}));
    EXPECT_THROW(writer.writeText(std::string(65536, 'x')), std::length_error);

    // Six of the seven bytes: the length promises three bytes of text and two are left.
    ByteReader reader(ByteView(writer.bytes()).first(6));
    EXPECT_EQ(reader.readI16(), -2);
    EXPECT_THROW(reader.readText(), FormatError);
}

} // namespace
} // namespace korivan::test
