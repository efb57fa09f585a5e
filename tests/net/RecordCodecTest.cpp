/*
 * Pins down the byte format of records: packageData turns a record into a body, mappingObject
 * reads one back, and the tests compare both with bodies written in hex. The small records at the
 * top each bring one difficulty, such as field order, inheritance, nesting, number widths or bit
 * fields. Results are mostly compared as the text describe makes of them. Numbers are big-endian,
 * and texts and lists start with a 16-bit count.
 */
#include "net/RecordCodec.hpp"

#include "harness/extremeBodies.hpp"
#include "harness/hex.hpp"
#include "net/BitArray.hpp"
#include "net/records.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace korivan::test {
namespace {

using testing::ElementsAre;

struct Drop {
    int a_id = 0;
    Int16 b_count;
};
KORIVAN_RECORD(Drop, a_id, b_count);

struct Loot {
    Int16 a_state;
    // An initial value other than zero shows whether a field was left alone or read as 0.
    int b_itemId = -7;
    std::vector<Drop> c_list;
};
KORIVAN_RECORD(Loot, a_state, b_itemId, c_list);

// Neither the declaration nor the macro below lists these fields in the order they are sent.
struct Shuffled {
    Int8 z3a_lockCopper;
    Int8 r_minjie;
    Int8 z3_tong;
    Int8 r0_tizhi;
    Int8 rZ;
    Int8 r;
};
KORIVAN_RECORD(Shuffled, r_minjie, r0_tizhi, z3a_lockCopper, z3_tong, r, rZ);

struct GradedDrop : Drop {
    Int8 a_grade;
    std::string c_name;
};
KORIVAN_DERIVED_RECORD(GradedDrop, Drop, a_grade, c_name);

struct Scalars {
    Int8 a;
    Int16 b;
    Int32 c;
    unsigned d = 0;
    double e = 0;
    std::string f;
    std::optional<std::string> g;
};
KORIVAN_RECORD(Scalars, a, b, c, d, e, f, g);

struct Lists {
    std::vector<int> a_numbers;
    std::vector<std::string> b_texts;
    std::vector<Int16> c_shorts;
    std::vector<Loot> d_nested;
};
KORIVAN_RECORD(Lists, a_numbers, b_texts, c_shorts, d_nested);

// Widths chosen so that a and b fill one byte, c takes one whole, and f no longer fits behind d
// and e.
struct Flags {
    Int4 a;
    Int4 b;
    Int8 c;
    Int2 d;
    Int4 e;
    Int4 f;
    Int1 g;
};
KORIVAN_RECORD(Flags, a, b, c, d, e, f, g);

template <class T>
std::string decoded(std::string_view body) {
    return describe(mappingObject<T>(hex(body)));
}

TEST(RecordCodec, SendsFieldsInTheOrderOfTheirNamesWithInheritedOnesAmongThem) {
    // The server number takes 2 bytes, 5000 takes 4 as 00001388, and the last field takes 1.
    EXPECT_EQ(packageData(CCMD10008{7, 5000, 2}), hex("0007 00001388 02"));
    // Names are ordered by character code, where digits come before capitals, capitals before the
    // underscore and that before small letters: r, r0_tizhi, rZ, r_minjie, z3_tong,
    // z3a_lockCopper.
    EXPECT_EQ(packageData(
                  Shuffled{.z3a_lockCopper = 6, .r_minjie = 4, .z3_tong = 5, .r0_tizhi = 2, .rZ = 3, .r = 1}),
              hex("01 02 03 04 05 06"));
    // a_grade of the derived record goes before the inherited a_id, since the names of both are
    // sorted together.
    EXPECT_EQ(packageData(GradedDrop{{1, 2}, 3, "x"}), hex("03 00000001 0002 0001 78"));
    EXPECT_EQ(decoded<GradedDrop>("03 00000001 0002 0001 78"),
              R"(GradedDrop{a_grade=3, a_id=1, b_count=2, c_name="x"})");
}

TEST(RecordCodec, SendsTheLowBitsOfANumberAndABlankForNoText) {
    // 300 is 012C and keeps 2C; the unsigned 0x12345 keeps 2345. The double is sent as a 4-byte
    // float, and a missing text as one space, 0001 20.
    EXPECT_EQ(packageData(Scalars{300, 40000, -1, 0x12345, 1.5, "剑", std::nullopt}),
              hex("2C 9C40 FFFFFFFF 2345 3FC00000 0003 E58991 0001 20"));
    // NaN is sent as zero, and an empty text, unlike a missing one, as length 0.
    EXPECT_EQ(packageData(Scalars{.e = std::nan(""), .g = ""}),
              hex("00 0000 00000000 0000 00000000 0000 0000"));
}

TEST(RecordCodec, ReadsSizedIntegersSignedAndUintUnsigned) {
    // 9C40 read as signed is 40000 - 65536 = -25536, while FFFF in the unsigned field stays 65535.
    // The four bytes after the last field are ignored.
    EXPECT_EQ(decoded<Scalars>("80 9C40 FFFFFFFB FFFF 3FC00000 0003 E58991 0000 DEADBEEF"),
              R"(Scalars{a=-128, b=-25536, c=-5, d=65535, e=1.5, f="剑", g=""})");
}

TEST(RecordCodec, CarriesListsOfEveryKindBothWays) {
    const Bytes body = hex("0002 00000001 FFFFFFFF  0002 0001 61 0000  0001 0102"
                           "0001 0001 00000046 0002 000003E9 0003 000003EA FFFF");
    const Lists lists{{1, -1}, {"a", ""}, {258}, {{1, 70, {{1001, 3}, {1002, -1}}}}};
    EXPECT_EQ(packageData(lists), body);
    EXPECT_EQ(describe(mappingObject<Lists>(body)), describe(lists));
}

TEST(RecordCodec, AShortBodyLeavesInitialValuesAndListTemplates) {
    // A body may end between two fields. Those after it keep their initial values, and a list
    // whose count never came holds one default element; a count of 0 makes it empty.
    EXPECT_EQ(decoded<Loot>("0001"), "Loot{a_state=1, b_itemId=-7, c_list=[Drop{a_id=0, b_count=0}]}");
    EXPECT_EQ(decoded<Loot>("0001 00000046 0000"), "Loot{a_state=1, b_itemId=70, c_list=[]}");
    EXPECT_EQ(decoded<Loot>("0001 00000046 0002 00000009"),
              "Loot{a_state=1, b_itemId=70, c_list=[Drop{a_id=9, b_count=0}, Drop{a_id=0, b_count=0}]}");
    // 01F4 is 500 records with no bytes behind the count, which is still accepted; 501 is not.
    EXPECT_EQ(mappingObject<Loot>(hex("0001 00000046 01F4")).c_list.size(), 500U);
    EXPECT_THROW(mappingObject<Loot>(hex("0001 00000046 01F5")), FormatError);
    // With all its bytes present a longer list is read, and 32768, or 8000, shows that the count
    // is unsigned.
    EXPECT_EQ(mappingObject<Loot>(packageData(Loot{.c_list = std::vector<Drop>(32768)})).c_list.size(),
              32768U);
    // The default element is itself a record with a list, which again holds one default element.
    EXPECT_EQ(mappingObject<Lists>(hex("0000")).d_nested.at(0).c_list.size(), 1U);
}

TEST(RecordCodec, ABodyThatEndsInsideAFieldIsMalformed) {
    // The cuts fall inside a_state, b_itemId, the count of c_list and b_count of its first
    // element.
    for (const char* body : {"00", "0001 0000", "0001 00000046 00", "0001 00000046 0001 00000009 00"}) {
        EXPECT_THROW(mappingObject<Loot>(hex(body)), FormatError) << body;
    }
    // Lists of numbers and texts must be complete: two numbers announced and one sent is an error,
    // though the cut lies between elements.
    for (const char* body : {"0002 00000001", "0000 0001", "0000 0001 0005 6162"}) {
        EXPECT_THROW(mappingObject<Lists>(hex(body)), FormatError) << body;
    }
}

TEST(RecordCodec, BitFieldsShareBytesUntilOneDoesNotFit) {
    // D7 is 11 01 01 11: d takes 11 and e 0101, which leaves two bits. f needs four, so it starts
    // the next byte, 98, as 1001, and g takes the 1 behind it.
    const auto flags = mappingObject<Flags>(hex("A7 05 D7 98 FF"));
    EXPECT_EQ(describe(flags), "Flags{a=10, b=7, c=5, d=3, e=5, f=9, g=1}");
    // The two bits skipped in the third byte are written as zeros, so D7 comes back as D4.
    EXPECT_EQ(packageData(flags), hex("A7 05 D4 98"));
}

TEST(RecordCodec, RefusesWhatASixteenBitCountCannotHold) {
    // The 8 bytes are the counts of the four lists, three of them empty.
    EXPECT_EQ(packageData(Lists{.a_numbers = std::vector<int>(65535)}).size(), 65535U * 4 + 8);
    EXPECT_THROW(packageData(Lists{.a_numbers = std::vector<int>(65536)}), std::length_error);
    EXPECT_NO_THROW(packageData(Scalars{.f = std::string(65535, 'x')}));
    EXPECT_THROW(packageData(Scalars{.f = std::string(65536, 'x')}), std::length_error);
}

TEST(RecordCodec, AReceivedTextIsAlwaysValidUtf8) {
    // FF can't occur in UTF-8 and is replaced by U+FFFD, while the letters around it stay.
    EXPECT_THAT(mappingObject<Lists>(hex("0000 0001 0003 61FF62")).b_texts, ElementsAre("a\uFFFDb"));
}

TEST(RecordCodec, ReadsEveryExtremeBodyOfARecord) {
    for (const RecordLayout* layout : {&layoutOf<Scalars>(), &layoutOf<Lists>(), &layoutOf<Flags>()}) {
        std::vector<ExtremeBody> bodies = extremeBodies(*layout);
        bodies.push_back({"mixed", mixedBody(*layout, 1)});
        for (const ExtremeBody& body : bodies) {
            EXPECT_NO_THROW(mappingObject(*layout, layout->create().get(), body.bytes)) << body.description;
        }
    }
}

TEST(BitCursor, TakesBitsFromTheTopAndRefusesToRunOver) {
    // 0xB4 is 1 01 1010 0 when split as it is read below, so one bit is left for the calls that
    // must fail.
    BitArray bits(0xB4);
    EXPECT_EQ(bits.getBits(1), 1U);
    EXPECT_EQ(bits.getBits(2), 1U);
    EXPECT_EQ(bits.getBits(4), 10U);
    EXPECT_THROW(bits.getBits(2), std::range_error);
    EXPECT_THROW(bits.setBits(1, 2), std::range_error);
    // The refused calls did not move the position, so the last bit can still be read.
    EXPECT_EQ(bits.getBits(1), 0U);
}

} // namespace
} // namespace korivan::test
