/*
 * Encodes a record by walking its layout in wire order, and also prints one as text by the same
 * walk. The encoder appends to a single output and goes down into lists of records by calling
 * itself. Bit fields gather in a pending byte, which must go out before anything else is written,
 * or the bytes would change places. The text functions call each other in the same way but write
 * nothing to the wire.
 */
#include "base/number.hpp"
#include "net/BitArray.hpp"
#include "net/RecordCodec.hpp"
#include "net/fieldAccess.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace korivan {
namespace {

using wire::valueAt;

class RecordEncoder {
public:
    void writeRecord(const RecordLayout& layout, const std::byte* record) {
        for (const RecordField& field : layout.fields()) {
            const std::byte* value = record + field.offset;
            if (const unsigned width = wire::bitWidthOf(field.kind)) {
                writeBits(valueAt<int>(value), width);
                continue;
            }
            // Bits gathered so far belong before this field. For a list it also means that its
            // first record starts with no pending bits.
            flushBits();
            if (field.kind == WireKind::List) {
                writeList(*field.list, value);
            } else {
                writeValue(field.kind, value);
            }
        }
        // The last bit fields have no later field to push them out. The next record of a list then
        // starts on a byte of its own, as the decoder expects.
        flushBits();
    }

    Bytes take() { return out_.take(); }

private:
    void writeValue(WireKind kind, const std::byte* value) {
        switch (kind) {
        case WireKind::Signed8: out_.write8(valueAt<int>(value)); break;
        case WireKind::Signed16: out_.write16(valueAt<int>(value)); break;
        case WireKind::Signed32: out_.write32(valueAt<int>(value)); break;
        case WireKind::Unsigned16: out_.write16(valueAt<unsigned>(value)); break;
        case WireKind::Real: writeReal(valueAt<double>(value)); break;
        case WireKind::Text: out_.writeText(valueAt<std::string>(value)); break;
        case WireKind::OptionalText:
            // The wire has no mark for an absent text, so it goes out as a single space. Decoding
            // the field gives a text that is present, not an absent one.
            out_.writeText(valueAt<std::optional<std::string>>(value).value_or(" "));
            break;
        default: break;
        }
    }

    // NaN goes out as 0; other values are narrowed to float, so digits beyond its precision are
    // lost.
    void writeReal(double value) { out_.writeFloat(std::isnan(value) ? 0.0F : static_cast<float>(value)); }

    void writeList(const ListAccess& list, const std::byte* field) {
        const ListElements elements = wire::elementsAt(list, field);
        // 65535 elements still pass and 65536 throw, before anything of this list is written. An
        // empty list is just its count of 0.
        if (elements.count > std::numeric_limits<std::uint16_t>::max()) {
            throw std::length_error("a list is too long for its 16-bit count");
        }
        out_.write16(static_cast<std::int64_t>(elements.count));
        for (std::size_t i = 0; i < elements.count; ++i) {
            const std::byte* element = elements.first + i * list.stride;
            if (list.elementKind == WireKind::Record) {
                writeRecord(list.elementLayout(), element);
            } else {
                writeValue(list.elementKind, element);
            }
        }
    }

    void writeBits(int value, unsigned width) {
        // With 4 and 2 bits pending, a field of 4 does not fit into the 2 that are left: the byte
        // goes out and the field opens the next one.
        if (!bits_.hasRoomFor(width)) {
            flushBits();
        }
        // The mask keeps only the low bits, so that a value too large or negative cannot spill
        // into its neighbours. In a width of 2, 5 becomes 1 and -1 becomes 3.
        bits_.setBits(static_cast<unsigned>(value) & ((1U << width) - 1), width);
    }

    void flushBits() {
        // With nothing pending no byte is written, so flushing before every ordinary field costs
        // nothing on the wire.
        if (bits_.position > 0) {
            out_.write8(bits_.byte);
            bits_ = BitArray();
        }
    }

    ByteWriter out_;
    BitArray bits_;
};

// Declared ahead because records and lists describe each other: a record may hold a list whose
// elements are records again.
std::string describeRecordAt(const RecordLayout& layout, const std::byte* record);

std::string describeValue(WireKind kind, const std::byte* value) {
    switch (kind) {
    case WireKind::Unsigned16: return std::to_string(valueAt<unsigned>(value));
    case WireKind::Real: return number::toText(valueAt<double>(value));
    case WireKind::Text: return fmt::format("\"{}\"", valueAt<std::string>(value));
    case WireKind::OptionalText: {
        const auto& text = valueAt<std::optional<std::string>>(value);
        return text ? fmt::format("\"{}\"", *text) : "none";
    }
    // The signed kinds and the bit fields are all held as int in memory, whatever their width on
    // the wire.
    default: return std::to_string(valueAt<int>(value));
    }
}

std::string describeList(const ListAccess& list, const std::byte* field) {
    const ListElements elements = wire::elementsAt(list, field);
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < elements.count; ++i) {
        const std::byte* element = elements.first + i * list.stride;
        pieces.push_back(list.elementKind == WireKind::Record
                             ? describeRecordAt(list.elementLayout(), element)
                             : describeValue(list.elementKind, element));
    }
    return fmt::format("[{}]", fmt::join(pieces, ", "));
}

std::string describeRecordAt(const RecordLayout& layout, const std::byte* record) {
    std::vector<std::string> pieces;
    for (const RecordField& field : layout.fields()) {
        const std::byte* value = record + field.offset;
        const std::string text = field.kind == WireKind::List ? describeList(*field.list, value)
                                                              : describeValue(field.kind, value);
        pieces.push_back(fmt::format("{}={}", field.name, text));
    }
    // The doubled braces print as single ones, as in Name{ids=[1, 2], label=none}.
    return fmt::format("{}{{{}}}", layout.name(), fmt::join(pieces, ", "));
}

} // namespace

Bytes packageData(RecordView record) {
    RecordEncoder encoder;
    if (record) {
        encoder.writeRecord(*record.layout, static_cast<const std::byte*>(record.data));
    }
    return encoder.take();
}

std::string describe(RecordView record) {
    return record ? describeRecordAt(*record.layout, static_cast<const std::byte*>(record.data)) : "none";
}

} // namespace korivan
