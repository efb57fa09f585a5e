/*
 * Builds message bodies from a record's layout. One writer walks the fields and lays out bits,
 * numbers, texts and lists, while three callbacks decide the values, so the same rules of layout
 * hold whatever the values are. Fixed recipes fill those callbacks for the extreme and plain
 * bodies, and a seeded random engine fills them for the mixed ones.
 */
#include "harness/extremeBodies.hpp"

#include "net/fieldAccess.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <random>

namespace korivan::test {
namespace {

/// Lists inside lists stay this short, or the body would grow by powers.
constexpr int kLongestInnerList = 3;
constexpr int kLongList = 300;

// `mixedBody` casts 0 to 4 to this type, so a new value needs `kExtremes` raised with it.
enum class Extreme { Zero, One, MinusOne, Least, Greatest };

// Takes a width of 1, 2 or 4 bytes as signed: for 1 the sign bit is 128, so the least is -128 and
// the greatest 127.
std::int64_t numberOf(Extreme extreme, std::size_t bytes) {
    const std::int64_t signBit = std::int64_t{1} << (8 * bytes - 1);
    switch (extreme) {
    case Extreme::Zero: return 0;
    case Extreme::One: return 1;
    case Extreme::MinusOne: return -1;
    case Extreme::Least: return -signBit;
    case Extreme::Greatest: return signBit - 1;
    }
    return 0;
}

// Recipes pick these by position, so the order matters. The text with a zero byte inside is given
// its length of 14, without which it would end at that byte.
const std::vector<std::string>& awkwardTexts() {
    static const std::vector<std::string> texts = {
        "",
        "1",
        "{0}{1}{}%s%n<font color='#'><a href='event:,,'>[1,2,,][</b>&#x110000;&",
        std::string("../../\xFF\xC0\0\xF0\x9F\x98\x80\n", 14),
        std::string(2000, 'W'),
    };
    return texts;
}

/// Where the values of a body come from.
struct Choices {
    std::function<std::int64_t(std::size_t bytes)> number;
    std::function<std::string()> text;
    std::function<int()> listLength;
};

class BodyWriter {
public:
    explicit BodyWriter(Choices choices) : choices_(std::move(choices)) {}

    Bytes write(std::span<const RecordField> fields) {
        writeFields(fields, false);
        return out_.take();
    }

private:
    void writeFields(std::span<const RecordField> fields, bool isInList) {
        // Bits left in the last byte written for bit fields. Two fields of 1 bit share a byte (8,
        // then 7, then 6 left); a field wider than what is left opens a new byte.
        unsigned freeBits = 0;
        for (const RecordField& field : fields) {
            const unsigned width = wire::bitWidthOf(field.kind);
            if (width > freeBits) {
                out_.write8(choices_.number(1));
                freeBits = 8;
            }
            // A field that is no bit field has width 0 and ends the shared byte, so the next bit
            // field opens another.
            freeBits = width > 0 ? freeBits - width : 0;
            if (field.kind == WireKind::List) {
                writeList(*field.list, isInList);
            } else if (width == 0) {
                writeValue(field.kind);
            }
        }
    }

    void writeList(const ListAccess& list, bool isInList) {
        // A recipe asking for 300 gets 300 elements at the top but 3 in each list within them.
        const int count = std::min(choices_.listLength(), isInList ? kLongestInnerList : kLongList);
        out_.write16(count);
        for (int i = 0; i < count; ++i) {
            if (list.elementKind == WireKind::Record) {
                writeFields(list.elementLayout().fields(), true);
            } else {
                writeValue(list.elementKind);
            }
        }
    }

    void writeValue(WireKind kind) {
        switch (wireSizeOf(kind)) {
        case 1: out_.write8(choices_.number(1)); break;
        case 2: out_.write16(choices_.number(2)); break;
        case 4: out_.write32(choices_.number(4)); break;
        default: out_.writeText(choices_.text()); break;
        }
    }

    Choices choices_;
    ByteWriter out_;
};

struct Recipe {
    const char* description;
    Extreme number;
    std::size_t text;
    int listLength;
};

constexpr Recipe kPlainRecipe{"ones, one element", Extreme::One, 1, 1};
constexpr Recipe kRecipes[] = {
    {"zeros, empty lists", Extreme::Zero, 0, 0},
    {"zeros, two elements", Extreme::Zero, 0, 2},
    {"ones, empty lists", Extreme::One, 0, 0},
    kPlainRecipe,
    {"ones, long lists", Extreme::One, 1, kLongList},
    {"minus ones, stray markup", Extreme::MinusOne, 2, 2},
    {"least numbers, broken UTF-8", Extreme::Least, 3, 2},
    {"greatest numbers, long texts", Extreme::Greatest, 4, 2},
};

Bytes cook(const Recipe& recipe, std::span<const RecordField> fields) {
    return BodyWriter({.number = [&](std::size_t bytes) { return numberOf(recipe.number, bytes); },
                       .text = [&] { return awkwardTexts().at(recipe.text); },
                       .listLength = [&] { return recipe.listLength; }})
        .write(fields);
}

} // namespace

std::vector<ExtremeBody> extremeBodies(const RecordLayout& layout) {
    std::vector<ExtremeBody> bodies;
    const std::span<const RecordField> fields = layout.fields();
    for (const Recipe& recipe : kRecipes) {
        bodies.push_back({recipe.description, cook(recipe, fields)});
    }
    // Starts at 0, an empty body, and stops one field short of the whole, which the plain recipe
    // above already gives: three fields add three cuts.
    for (std::size_t count = 0; count < fields.size(); ++count) {
        bodies.push_back(
            {fmt::format("cut before {}", fields[count].name), cook(kPlainRecipe, fields.first(count))});
    }
    return bodies;
}

Bytes plainBody(const RecordLayout& layout) {
    return cook(kPlainRecipe, layout.fields());
}

Bytes mixedBody(const RecordLayout& layout, std::uint32_t seed, std::span<const int> knownIds) {
    constexpr unsigned kExtremes = 5;
    constexpr unsigned kSmallNumbers = 16;
    constexpr unsigned kListLengths = 5;
    std::mt19937 random(seed);
    const auto number = [&](std::size_t bytes) -> std::int64_t {
        // Without ids the `random()` in this condition is not drawn, so one seed can give
        // different bodies with and without them.
        if (bytes == sizeof(int) && !knownIds.empty() && random() % 4 == 0) {
            return knownIds[random() % knownIds.size()];
        }
        switch (random() % 3) {
        case 0: return 1;
        case 1: return static_cast<std::int64_t>(random() % kSmallNumbers);
        default: return numberOf(static_cast<Extreme>(random() % kExtremes), bytes);
        }
    };
    // Lengths run from 0 to 4, and an inner list drawn as 4 is cut to 3.
    return BodyWriter({.number = number,
                       .text = [&] { return awkwardTexts().at(random() % awkwardTexts().size()); },
                       .listLength = [&] { return static_cast<int>(random() % kListLengths); }})
        .write(layout.fields());
}

} // namespace korivan::test
