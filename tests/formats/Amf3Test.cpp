/*
 * Checks that AMF3 bytes parse into the expected values and that values write back to the same
 * bytes. Inputs are mostly spelled out byte by byte, so reader and writer are each held to the
 * format and cannot pass just by agreeing with each other. The later tests turn to input that has
 * to end in FormatError: unknown references, cut data, oversized counts, and nesting or expansion
 * beyond a limit.
 */
#include "formats/Amf3.hpp"
#include "common/Amf3Writer.hpp"

#include <gmock/gmock.h>

namespace korivan {
namespace {

using Type = Amf3Value::Type;

// Two "pt" objects with sealed x and y; the second names its class, and its y's text, by reference.
const Bytes kTwoPoints{0x09, 0x05, 0x01, 0x0A, 0x23, 0x05, 'p',  't',  0x03, 'x',  0x03,
                       'y',  0x04, 0x01, 0x04, 0x02, 0x0A, 0x01, 0x04, 0x03, 0x06, 0x00};

TEST(Amf3Test, NumbersHaveThePublishedEncoding) {
    // Each byte carries 7 bits, with the high bit set while more follow, but a fourth byte gives
    // all 8. So 128 is 0x81 0x00 (1 * 128 + 0), and 2097152 is 0x40 shifted left by 15. Integers
    // have 29 signed bits, so 268435456 is one too large and becomes a double behind marker 0x05.
    const std::pair<int, Bytes> cases[] = {
        {0, {0x04, 0x00}},
        {127, {0x04, 0x7F}},
        {128, {0x04, 0x81, 0x00}},
        {16384, {0x04, 0x81, 0x80, 0x00}},
        {2097151, {0x04, 0xFF, 0xFF, 0x7F}},
        {2097152, {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {268435455, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {-1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {-268435456, {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {268435456, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [number, bytes] : cases) {
        EXPECT_EQ(Amf3Value::parse(bytes).toInt(), number);
        EXPECT_EQ(writeAmf3(number), bytes) << number;
    }
}

TEST(Amf3Test, TypedObjectsShareTheirClassAndStrings) {
    const Amf3Value points = Amf3Value::parse(kTwoPoints);
    ASSERT_EQ(points.items().size(), 2U);
    EXPECT_EQ(points.items()[0]["y"].toInt(), 2);
    const Amf3Value& second = points.items()[1];
    EXPECT_EQ(second.alias(), "pt");
    EXPECT_EQ(second["x"].toNumber(), 3);
    EXPECT_EQ(second["y"].toString(), "pt");
    // A missing key gives a value that can itself be indexed, so the chain reaches toInt, which
    // returns the fallback it was passed.
    EXPECT_EQ(second["missing"]["deeper"].toInt(20), 20);
    // Equal bytes mean the writer has to use references in the same places; spelling out the class
    // or "pt" again would make the output longer.
    EXPECT_EQ(writeAmf3(points), kTwoPoints);
}

TEST(Amf3Test, EveryComplexValueTakesAPlaceInTheReferenceTable) {
    const Amf3Value all = Amf3Value::parse(Bytes{
        0x09, 0x0F, 0x01,                                     // 0: an array of seven
        0x08, 0x01, 0x40, 0x59, 0,    0,    0,    0,    0, 0, // 1: a date
        0x0C, 0x05, 0xCA, 0xFE,                               // 2: bytes
        0x0D, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFE,             // 3: a vector of ints
        0x0B, 0x09, '<',  'a',  '/',  '>',                    // 4: XML
        0x0A, 0x0B, 0x01, 0x03, 'v',  0x0D, 0x06, 0x01,       // 5: {v: reference to 3}
        0x0A, 0x0A,                                           // reference to 5
        0x09, 0x00,                                           // reference to the array itself
    });
    const auto& items = all.items();
    ASSERT_EQ(items.size(), 7U);
    EXPECT_EQ(items[0].toNumber(), 100);
    EXPECT_EQ(items[1].bytes(), (Bytes{0xCA, 0xFE}));
    EXPECT_EQ(items[3].toString(), "<a/>");
    // Item 5 leads back to the object, whose v leads on to the vector, where 0xFFFFFFFE reads as
    // -2. If the date, bytes or XML took no place in the table, these indexes would land
    // elsewhere.
    EXPECT_EQ(items[5]["v"].items().at(0).toInt(), -2);
    // The array is still being read when the reference to it turns up, so the item becomes Null
    // and no value contains itself.
    EXPECT_EQ(items[6].type(), Type::Null);
}

TEST(Amf3Test, EveryKindOfKeyedCollectionReadsAsEntries) {
    const Bytes collections[] = {
        {0x11, 0x03, 0x00, 0x04, 0x07, 0x03},
        {0x0A, 0x0B, 0x01, 0x03, '7', 0x03, 0x01},
        {0x09, 0x01, 0x03, '7', 0x03, 0x01},
    };
    for (const Bytes& bytes : collections) {
        const auto entries = Amf3Value::parse(bytes).entries();
        ASSERT_EQ(entries.size(), 1U);
        // Only the dictionary has an integer key; the object and the array have the text "7",
        // which toInt converts.
        EXPECT_EQ(entries[0].first.toInt(), 7);
        EXPECT_TRUE(entries[0].second.toBool());
        EXPECT_EQ(writeAmf3(Amf3Value::parse(bytes)), bytes);
    }
}

TEST(Amf3Test, MalformedBytesAreRefused) {
    std::vector<Bytes> cases{
        {0x12},                                     // no such marker
        {0x06, 0x02},                               // unknown string
        {0x09, 0x02},                               // unknown object
        {0x0A, 0x05},                               // unknown class
        {0x0A, 0x07, 0x03, 'x'},                    // a class with its own encoding
        {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x01}, // a quarter of a billion items, it says
        {0x0C, 0xFF, 0xFF, 0xFF, 0xFF},
        {0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01},
    };
    // Adds each proper prefix of a valid message, from empty to one byte short. The loop ends
    // before the whole message, which would parse.
    for (auto end = kTwoPoints.begin(); end != kTwoPoints.end(); ++end) {
        cases.emplace_back(kTwoPoints.begin(), end);
    }
    for (const Bytes& bytes : cases) {
        EXPECT_THROW(Amf3Value::parse(bytes), FormatError) << testing::PrintToString(bytes);
    }
}

/// An array of arrays, each of which holds `width` references to the one before it.
Bytes referenceChain(std::uint8_t length, std::uint8_t width) {
    // A header is a count or index doubled, with the low bit set for an inline value and clear for
    // a reference. It has to stay below 128 to fit one byte, so length and width can be at most
    // 63.
    Bytes bytes{0x09, static_cast<std::uint8_t>(length * 2 + 1), 0x01};
    for (std::uint8_t link = 0; link < length; ++link) {
        bytes.insert(bytes.end(), {0x09, static_cast<std::uint8_t>(width * 2 + 1), 0x01});
        for (int i = 0; i < width; ++i) {
            // The outer array is entry 0 and link n is entry n + 1, so index `link` names the
            // array just before this one. For link 0 that is the unfinished outer array.
            bytes.insert(bytes.end(), {0x09, static_cast<std::uint8_t>(link * 2)});
        }
    }
    return bytes;
}

TEST(Amf3Test, DepthAndSizeAreLimitedEvenThroughReferences) {
    const auto nested = [](int depth, const Bytes& core) {
        Bytes bytes;
        for (int level = 0; level < depth; ++level) {
            bytes.insert(bytes.end(), {0x09, 0x03, 0x01});
        }
        bytes.insert(bytes.end(), core.begin(), core.end());
        return bytes;
    };
    EXPECT_NO_THROW(Amf3Value::parse(nested(60, {0x01})));
    EXPECT_THROW(Amf3Value::parse(nested(100'000, {0x01})), FormatError);

    // Neither half is too deep alone, but the second ends in a reference to entry 1, the outermost
    // array of the first, making 1 + 40 + 40 = 81 levels.
    Bytes stacked{0x09, 0x05, 0x01};
    for (const Bytes& half : {nested(40, {0x01}), nested(40, {0x09, 0x02})}) {
        stacked.insert(stacked.end(), half.begin(), half.end());
    }
    EXPECT_THROW(Amf3Value::parse(stacked), FormatError);

    // Each link multiplies by ten: 4 links expand to 10^4 values, 12 links to 10^12 from only 279
    // bytes.
    EXPECT_NO_THROW(Amf3Value::parse(referenceChain(4, 10)));
    EXPECT_THROW(Amf3Value::parse(referenceChain(12, 10)), FormatError);
}

} // namespace
} // namespace korivan
