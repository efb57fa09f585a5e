/*
 * Feeds short literal texts to the XML, JSON and pattern classes and compares what comes out.
 * Malformed text has to surface as FormatError, while looking up something absent yields an empty
 * value that can be queried further. The deep-nesting cases build their input with repeated(), and
 * the pattern cases mix Chinese, ASCII and a stray byte to show that matching goes by character.
 */
#include "formats/Json.hpp"
#include "formats/Pattern.hpp"
#include "formats/Xml.hpp"

#include <gmock/gmock.h>

namespace korivan {
namespace {

using testing::ElementsAre;

std::string repeated(const std::string& piece, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) {
        all += piece;
    }
    return all;
}

TEST(XmlTest, ReadsADataFileLeniently) {
    // The text declares iso-8859-1, yet its Chinese characters have to come out intact, so the
    // declaration must not decide how the bytes are read.
    const Xml root = Xml::parse("\xEF\xBB\xBF<?xml version='1.0' encoding='iso-8859-1'?><!-- suits -->"
                                "<suits><suit id='7' rate='1.5' junk='x'><name> 青龙 &amp; 白虎 </name>"
                                "<intro>\n <![CDATA[<b>a</b> ]]>\n</intro><list><n>2</n></list></suit>"
                                "<suit id='8'><list><n>3</n></list><list><n>4</n></list></suit></suits>");
    const Xml suit = root["suit"];
    EXPECT_EQ(suit.childText("name"), "青龙 & 白虎");
    EXPECT_EQ(suit.childText("intro"), "<b>a</b> ");
    EXPECT_EQ(suit.attrNumber("rate"), 1.5);
    // The fallback 5 is for an absent attribute only; one that is no number reads as 0.
    EXPECT_EQ(suit.attrInt("junk", 5), 0);
    EXPECT_EQ(suit.attrInt("absent", 5), 5);
    EXPECT_EQ(root.childWhere("suit", "id", "8").innerXml(), "<list><n>3</n></list><list><n>4</n></list>");
    EXPECT_EQ(root.select("suit/*/n").back().toInt(), 4);
    EXPECT_EQ(suit.descendants("n").size(), 1U);

    const Xml missing = root["no"]["such"];
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.text() + missing.attr("id") + missing.name() + missing.toXmlString(), "");
    EXPECT_TRUE(missing.children().empty() && missing.descendants("*").empty() && !missing.parent());
}

TEST(XmlTest, AnElementOutlivesItsRootAndUtf16IsRead) {
    // Little-endian UTF-16 behind its byte order mark: 0x2D, 0x4E is U+4E2D.
    const Bytes utf16{0xFF, 0xFE, '<', 0, 'a', 0, '>', 0, 0x2D, 0x4E, '<', 0, '/', 0, 'a', 0, '>', 0};
    EXPECT_EQ(Xml::parse(utf16).text(), "中");
    // The root is a temporary that dies with this statement, so the leaf itself has to keep its
    // parent alive.
    const Xml leaf = Xml::parse("<a><b>1</b></a>")["b"];
    EXPECT_EQ(leaf.parent().name(), "a");
}

TEST(XmlTest, HostileDocumentsDoNoHarm) {
    for (const char* broken : {"", "words", "<a>", "<a></b>", "<a b=1/>", "<a><![CDATA[</a>"}) {
        EXPECT_THROW(Xml::parse(broken), FormatError) << broken;
    }
    EXPECT_EQ(Xml::parse("<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><a>&x;</a>").text(), "&x;");
    // One level of recursion per element could exhaust the stack here. The root is not its own
    // descendant, hence 99,999.
    const Xml deep = Xml::parse(repeated("<a>", 100'000) + repeated("</a>", 100'000));
    EXPECT_EQ(deep.descendants("a").size(), 99'999U);
}

TEST(JsonTest, ConvertsBetweenTextsAndNumbersAndMissingIsNull) {
    const Json reply = Json::parse(R"({"sn":[{"sn":"3","wangluo":"\u4e00区"}],"accid":12,"r":null})");
    const Json& server = reply["sn"].items().at(0);
    EXPECT_EQ(server["sn"].toInt(), 3);
    EXPECT_EQ(server["wangluo"].toString(), "一区");
    EXPECT_EQ(reply["accid"].toString(), "12");
    EXPECT_TRUE(reply.has("r"));
    EXPECT_TRUE(reply["userSn"]["deeper"].items().empty());
}

TEST(JsonTest, WritesMembersInOrderAndWholeNumbersPlainly) {
    Json value = Json::object({{"z", 1}, {"a", Json::array({1.5, true, "引\"号", Json()})}});
    // Setting an existing member keeps its place, so z still precedes a; the value exceeds 32
    // bits.
    value.set("z", std::int64_t{1'715'738'400'000});
    EXPECT_EQ(value.dump(), R"({"z":1715738400000,"a":[1.5,true,"引\"号",null]})");
}

TEST(JsonTest, MalformedAndBottomlessTextsAreRefused) {
    for (const std::string& broken :
         {std::string(), std::string("{'a':1}"), std::string("[1,"), std::string("1e999"),
          std::string("\"\xFF\""), repeated("[", 100'000) + repeated("]", 100'000)}) {
        EXPECT_THROW(Json::parse(broken), FormatError) << broken.substr(0, 20);
    }
}

TEST(PatternTest, WorksOnCharactersNotBytes) {
    EXPECT_TRUE(Pattern(R"(^[\u4e00-\u9fa5]{2}\w$)").test("仙侠1"));
    EXPECT_FALSE(Pattern(R"(^\d+$)").test("12\n"));
    // The empty pattern matches before, between and after the two characters, three times in
    // total.
    EXPECT_EQ(Pattern("").replaceAll("仙侠", "-"), "-仙-侠-");
    EXPECT_EQ(Pattern("GM|外.", "i").replaceAll("gm\xFF外挂", "*"), "*\xFF*");
    EXPECT_THAT(Pattern("[,，]").split("a，,b,"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Pattern("").split("仙侠"), ElementsAre("仙", "侠"));
}

TEST(PatternTest, GroupsFeedReplacements) {
    const Pattern link(R"(\[(\d+)(:x)?,(.+?)\])");
    EXPECT_THAT(link.find("看[12,剑]")->groups, ElementsAre("[12,剑]", "12", "", "剑"));
    // For the first match $3 is a, $$ a plain dollar, $1 is 1 and $& the whole match; $7 names no
    // group and stays as written, like the last dollar.
    EXPECT_EQ(link.replaceFirst("[1,a][2,b]", "$3$$$1$&$7$"), "a$1[1,a]$7$[2,b]");
    EXPECT_EQ(link.replaceAll("[1,a][2,b]", [](const PatternMatch& match) { return match.groups[3]; }), "ab");
}

TEST(PatternTest, HostileInputDoesNoHarm) {
    EXPECT_THROW(Pattern("(open"), FormatError);
    const std::string special = R"(a.*[b](c)\d{2}|^$+?-)";
    EXPECT_EQ(Pattern(Pattern::escape(special)).find("x" + special)->text(), special);
    // Nested repeats can split sixty letters in exponentially many ways before failing, so a plain
    // backtracking search would hardly end.
    EXPECT_FALSE(Pattern("^(a+)+$").test(repeated("a", 60) + "!"));
}

} // namespace
} // namespace korivan
