/*
 * Encodes a tree of values by recursive descent. `writeValue` puts out a marker and hands over to
 * the writer of that type, which comes back to `writeValue` for whatever is nested. The tables of
 * strings and traits number their entries in the order of first writing, as a reader numbers them
 * while decoding, so one writer serves exactly one message and `writeAmf3` makes a new one for
 * each call. Arrays, objects, dates and byte runs are always written in full.
 */
#include "common/Amf3Writer.hpp"

#include <map>

#include "formats/Amf3Marker.hpp"

namespace korivan {
namespace {

// AMF3 integers are 29-bit two's complement: -268435456 to 268435455.
constexpr int kIntegerLimit = 1 << 28;
constexpr std::size_t kU29Mask = (1U << 29) - 1;

class Amf3Writer {
public:
    Bytes take() { return out_.take(); }

    void writeValue(const Amf3Value& value) {
        using Type = Amf3Value::Type;
        switch (value.type()) {
        case Type::Undefined: return writeMarker(Amf3Marker::Undefined);
        case Type::Null: return writeMarker(Amf3Marker::Null);
        case Type::Boolean: return writeMarker(value.toBool() ? Amf3Marker::True : Amf3Marker::False);
        case Type::Integer: return writeInteger(value.toInt());
        case Type::Double: writeMarker(Amf3Marker::Double); return out_.writeDouble(value.toNumber());
        case Type::String: writeMarker(Amf3Marker::String); return writeString(value.toString());
        case Type::Xml: writeMarker(Amf3Marker::Xml); return writeRun(asBytes(value.toString()));
        case Type::Date:
            writeMarker(Amf3Marker::Date);
            // A date has no length; the count of 0 gives the byte 0x01, which only says that the
            // value follows here and is no reference.
            writeCount(0);
            return out_.writeDouble(value.toNumber());
        case Type::ByteArray: writeMarker(Amf3Marker::ByteArray); return writeRun(value.bytes());
        case Type::Array: return writeArray(value);
        case Type::Object: return writeObject(value);
        case Type::Dictionary: return writeDictionary(value.entries());
        }
    }

private:
    void writeMarker(Amf3Marker marker) { out_.write8(static_cast<std::uint8_t>(marker)); }
    // The low bit 1 means that the content follows, 0 that the rest is a table index. A count of 3
    // is written as 7.
    void writeCount(std::size_t count) { writeU29(count << 1 | 1); }

    // Puts seven bits in a byte, highest first, with the top bit set while more follow: 300
    // becomes 0x82 0x2C. From 2^21 on there are four bytes, and the last one carries eight bits.
    // The shifted values can be wider than a byte; only their low eight bits are meant to go out.
    void writeU29(std::size_t value) {
        if (value > kU29Mask) {
            throw FormatError("AMF3: too large to write");
        }
        if (value >= 1U << 21) {
            for (const int shift : {22, 15, 8}) {
                out_.write8(value >> shift | 0x80);
            }
            return out_.write8(value);
        }
        for (const int shift : {14, 7}) {
            // Tests all the bits from here up, not just this group, so that a zero group in the
            // middle is still written: 16384 becomes 0x81 0x80 0x00.
            if (value >> shift != 0) {
                out_.write8(value >> shift | 0x80);
            }
        }
        out_.write8(value & 0x7F);
    }

    void writeInteger(int value) {
        if (value < -kIntegerLimit || value >= kIntegerLimit) {
            // Goes back through `writeValue`, which writes the marker for a double, so no integer
            // marker may be written before this point.
            return writeValue(static_cast<double>(value));
        }
        writeMarker(Amf3Marker::Integer);
        // The mask cuts the sign extension down to 29 bits: -1 becomes 0x1FFFFFFF, four bytes of
        // 0xFF.
        writeU29(static_cast<std::size_t>(value) & kU29Mask);
    }

    void writeRun(ByteView run) {
        writeCount(run.size());
        out_.writeBytes(run);
    }

    void writeString(const std::string& text) {
        // The empty string never enters the table. If it did, every later index would be one too
        // high for the reader.
        if (text.empty()) {
            return writeCount(0);
        }
        // The size is taken before the insertion, so the first string gets index 0.
        const auto [known, isNew] = strings_.try_emplace(text, strings_.size());
        if (isNew) {
            writeRun(asBytes(text));
        } else {
            writeU29(known->second << 1);
        }
    }

    void writeNamedMembers(const Amf3Value::Members& members) {
        for (const auto& [name, member] : members) {
            writeString(name);
            writeValue(member);
        }
        // An empty name ends the list of pairs, even when there are none.
        writeString("");
    }

    // The format wants the number of items first, then the named members, and the items themselves
    // last.
    void writeArray(const Amf3Value& array) {
        writeMarker(Amf3Marker::Array);
        writeCount(array.items().size());
        writeNamedMembers(array.members());
        for (const Amf3Value& item : array.items()) {
            writeValue(item);
        }
    }

    /// `names` is the alias followed by the sealed members' names.
    void writeTraits(const std::vector<std::string>& names, bool isDynamic) {
        // The key leaves out `isDynamic`, which is unambiguous because only an empty alias comes
        // with dynamic members.
        const auto [known, isNew] = traits_.try_emplace(names, traits_.size());
        if (!isNew) {
            return writeU29(known->second << 2 | 0b01);
        }
        // The low bits say that object and traits both follow here, bit 3 marks dynamic members,
        // and the sealed count starts at bit 4, without the alias. An alias with two members gives
        // 0x23, an anonymous object 0x0B.
        writeU29((names.size() - 1) << 4 | (isDynamic ? 0b1011U : 0b0011U));
        for (const std::string& name : names) {
            writeString(name);
        }
    }

    void writeObject(const Amf3Value& object) {
        writeMarker(Amf3Marker::Object);
        std::vector<std::string> names{object.alias()};
        if (object.alias().empty()) {
            writeTraits(names, true);
            return writeNamedMembers(object.members());
        }
        for (const auto& member : object.members()) {
            names.push_back(member.first);
        }
        writeTraits(names, false);
        // Values carry no names here, so they must come in the same order as the names collected
        // above.
        for (const auto& member : object.members()) {
            writeValue(member.second);
        }
    }

    void writeDictionary(const Amf3Value::Entries& entries) {
        writeMarker(Amf3Marker::Dictionary);
        writeCount(entries.size());
        out_.write8(0); // The keys are not weak.
        for (const auto& [key, value] : entries) {
            writeValue(key);
            writeValue(value);
        }
    }

    ByteWriter out_;
    std::map<std::string, std::size_t> strings_;
    std::map<std::vector<std::string>, std::size_t> traits_;
};

} // namespace

Bytes writeAmf3(const Amf3Value& value) {
    Amf3Writer writer;
    writer.writeValue(value);
    return writer.take();
}

} // namespace korivan
