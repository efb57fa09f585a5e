/*
 * Decodes one AMF3 value by recursive descent: readValue takes the marker, returns simple values
 * at once and hands the rest to readComplex, which follows a back-reference or reads a new body.
 * Strings, classes and complex values each have a table that later references index, so entries
 * must be added in the order the data introduces them. Weight and depth are checked along the way,
 * with references charged as if their target were written out again.
 */
#include <algorithm>
#include <deque>

#include "formats/Amf3.hpp"
#include "formats/Amf3Marker.hpp"

namespace korivan {
namespace {

constexpr int kDepthLimit = 64;
/// What the value may weigh with every reference written out, since callers walk it that way.
constexpr std::size_t kWeightLimit = std::size_t{256} << 20;
constexpr std::size_t kPlainWeight = sizeof(Amf3Value);
constexpr std::size_t kContentWeight = 160;
constexpr std::size_t kMembersToReserve = 256;

void require(bool condition, const char* problem) {
    if (!condition) {
        throw FormatError(std::string("AMF3: ") + problem);
    }
}

class Amf3Reader {
public:
    explicit Amf3Reader(ByteView bytes) : in_(bytes) {}

    Amf3Value readValue() {
        addWeight(kPlainWeight);
        const auto marker = static_cast<Amf3Marker>(in_.readU8());
        switch (marker) {
        case Amf3Marker::Undefined: return {};
        case Amf3Marker::Null: return Amf3Value::null();
        case Amf3Marker::False: return false;
        case Amf3Marker::True: return true;
        // The 29 bits are in two's complement: shifting left by 3 puts their sign bit at the top,
        // and shifting back spreads it. 0x1FFFFFFF becomes 0xFFFFFFF8, which is -8, and then -1.
        case Amf3Marker::Integer: return static_cast<std::int32_t>(readU29() << 3) >> 3;
        case Amf3Marker::Double: return in_.readDouble();
        case Amf3Marker::String: addWeight(kContentWeight); return readString();
        default: require(marker <= Amf3Marker::Dictionary, "unknown type marker"); return readComplex(marker);
        }
    }

private:
    struct Traits {
        std::string alias;
        std::vector<std::string> sealedNames;
        bool isDynamic = false;
    };

    /// A value that later ones may refer to.
    struct Known {
        Amf3Value value = Amf3Value::null();
        std::size_t weight = 0;
        int height = 0;
    };

    // Up to three bytes give 7 bits each, highest first, with the top bit set if more follow; a
    // fourth gives all 8, which makes 29. The bytes 0x81 0x00 read as 1 << 7 | 0, or 128.
    std::uint32_t readU29() {
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = in_.readU8();
            value = value << 7 | (byte & 0x7FU);
            if ((byte & 0x80U) == 0) {
                return value;
            }
        }
        return value << 8 | in_.readU8();
    }

    std::string readText(std::size_t size) {
        const auto bytes = in_.readBytes(size);
        addWeight(size);
        return {bytes.begin(), bytes.end()};
    }

    // A lowest header bit of 0 means that the rest is a table index, 1 that it is a length. Empty
    // strings stay out of the table, since the format does not number them and an entry would
    // shift later references.
    std::string readString() {
        const std::uint32_t header = readU29();
        if ((header & 1U) == 0) {
            require(header >> 1 < strings_.size(), "reference to an unknown string");
            addWeight(strings_[header >> 1].size());
            return strings_[header >> 1];
        }
        std::string text = readText(header >> 1);
        if (!text.empty()) {
            addWeight(kPlainWeight);
            strings_.push_back(text);
        }
        return text;
    }

    void addWeight(std::size_t weight) {
        weight_ += weight;
        require(weight_ <= kWeightLimit, "the value is too large");
    }

    void reachDepth(int depth) {
        require(depth <= kDepthLimit, "nested too deeply");
        deepest_ = std::max(deepest_, depth);
    }

    // A few bytes can repeat a large value many times, so the target's weight and height count
    // again wherever it is referred to.
    Amf3Value followReference(std::size_t index) {
        require(index < known_.size(), "reference to an unknown object");
        addWeight(known_[index].weight);
        reachDepth(depth_ + known_[index].height);
        return known_[index].value;
    }

    Amf3Value readComplex(Amf3Marker marker) {
        const std::uint32_t header = readU29();
        if ((header & 1U) == 0) {
            return followReference(header >> 1);
        }
        // The entry is made before the body is read, because values are numbered in the order they
        // open, not the order they close.
        Known& known = known_.emplace_back();
        const std::size_t weightBefore = weight_;
        const int deepestBefore = std::exchange(deepest_, 0);
        addWeight(kContentWeight);
        reachDepth(++depth_);
        Amf3Value value = readBody(marker, header >> 1);
        --depth_;
        // By now depth_ is the level outside the value again. With an outer array at depth 1 and
        // another inside it at depth 2, the inner height is 2 - 1 = 1 and the outer 2 - 0 = 2.
        known = {value, weight_ - weightBefore, deepest_ - depth_};
        deepest_ = std::max(deepest_, deepestBefore);
        return value;
    }

    Amf3Value readBody(Amf3Marker marker, std::uint32_t count) {
        switch (marker) {
        case Amf3Marker::XmlDocument:
        case Amf3Marker::Xml: return Amf3Value::xml(readText(count));
        case Amf3Marker::Date: return Amf3Value::date(in_.readDouble());
        case Amf3Marker::ByteArray: {
            const auto bytes = in_.readBytes(count);
            addWeight(count);
            return Amf3Value::byteArray(Bytes(bytes.begin(), bytes.end()));
        }
        case Amf3Marker::Array: return readArray(count);
        case Amf3Marker::Object: return readObject(count);
        case Amf3Marker::Dictionary: return readDictionary(count);
        default: return readVector(marker, count);
        }
    }

    void readNamedMembers(Amf3Value::Members& members) {
        for (std::string name = readString(); !name.empty(); name = readString()) {
            addWeight(kPlainWeight);
            members.emplace_back(name, readValue());
        }
    }

    Amf3Value readArray(std::uint32_t count) {
        Amf3Value::Members members;
        readNamedMembers(members);
        Amf3Value::Items items;
        // Grows item by item without reserving, since a damaged count may be as high as 2^28 - 1.
        // Each item adds weight, so the limit stops the loop long before that.
        while (items.size() < count) {
            items.push_back(readValue());
        }
        return Amf3Value::array(std::move(items), std::move(members));
    }

    // The lowest bit tells an inline class from a reference, the next marks a custom encoding, the
    // third a dynamic class, and the rest counts the sealed names. A header of 21, binary 10101,
    // is an inline dynamic class with two names.
    const Traits& readTraits(std::uint32_t header) {
        if ((header & 1U) == 0) {
            require(header >> 1 < traits_.size(), "reference to an unknown class");
            return traits_[header >> 1];
        }
        require((header & 2U) == 0, "a class with an encoding of its own");
        Traits traits{.alias = readString(), .sealedNames = {}, .isDynamic = (header & 4U) != 0};
        while (traits.sealedNames.size() < header >> 3) {
            addWeight(kPlainWeight);
            traits.sealedNames.push_back(readString());
        }
        return traits_.emplace_back(std::move(traits));
    }

    Amf3Value readObject(std::uint32_t header) {
        const Traits& traits = readTraits(header);
        addWeight(traits.alias.size());
        Amf3Value::Members members;
        // Up to a bound, as a damaged file may give a class millions of members.
        members.reserve(std::min(traits.sealedNames.size(), kMembersToReserve));
        // The values follow the order of the class's names, which the object does not repeat. Each
        // member stores its own copy of the name, hence the charge.
        for (const std::string& name : traits.sealedNames) {
            addWeight(kPlainWeight + name.size());
            members.emplace_back(name, readValue());
        }
        if (traits.isDynamic) {
            readNamedMembers(members);
        }
        return Amf3Value::object(traits.alias, std::move(members));
    }

    Amf3Value readDictionary(std::uint32_t count) {
        in_.readU8(); // Whether the keys are held weakly.
        Amf3Value::Entries entries;
        while (entries.size() < count) {
            // Read in a statement of its own: the key comes first in the data, and C++ does not
            // fix the order in which function arguments are evaluated.
            Amf3Value key = readValue();
            entries.emplace_back(std::move(key), readValue());
        }
        return Amf3Value::dictionary(std::move(entries));
    }

    Amf3Value readVector(Amf3Marker marker, std::uint32_t count) {
        in_.readU8(); // Whether the length is fixed.
        if (marker == Amf3Marker::ObjectVector) {
            // The result is dropped, but the read must stay: it may add to the string table, and
            // it moves on to the first element.
            readString(); // The elements' class.
        }
        Amf3Value::Items items;
        while (items.size() < count) {
            items.push_back(marker == Amf3Marker::ObjectVector ? readValue() : readVectorNumber(marker));
        }
        return Amf3Value::array(std::move(items));
    }

    Amf3Value readVectorNumber(Amf3Marker marker) {
        addWeight(kPlainWeight);
        if (marker == Amf3Marker::IntVector) {
            return in_.readI32();
        }
        // Unsigned values become doubles because those above 2147483647 do not fit an int.
        return marker == Amf3Marker::UintVector ? static_cast<double>(in_.readU32()) : in_.readDouble();
    }

    ByteReader in_;
    std::vector<std::string> strings_;
    // Deques, because an element is in use while nested values add more.
    std::deque<Traits> traits_;
    std::deque<Known> known_;
    std::size_t weight_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
};

} // namespace

Amf3Value Amf3Value::parse(ByteView bytes) {
    return Amf3Reader(bytes).readValue();
}

} // namespace korivan
