/*
 * Decodes a body by walking the layout's fields in wire order and writing each value at its offset
 * in the record. One reader runs through the whole body, so nested lists and their records go on
 * where the last value stopped. Lists of fixed-size records that the body holds in full are copied
 * column by column. Other lists of records go through the recursive path, which accepts a body
 * that ends between two fields.
 */
#include "base/text.hpp"
#include "net/BitArray.hpp"
#include "net/RecordCodec.hpp"
#include "net/fieldAccess.hpp"

namespace korivan {
namespace {

using wire::valueAt;

/// A list may end early, but two bytes must not make the game build thousands of blank rows.
constexpr std::size_t kMostBlankElements = 500;

/// The same field of many elements, on the wire and in memory.
struct Column {
    const std::uint8_t* source;
    std::size_t sourceStride;
    std::byte* target;
    std::size_t targetStride;
    std::size_t count;
};

template <class Value, auto Read, std::size_t Size>
void readColumnOf(Column column) {
    for (std::size_t i = 0; i < column.count; ++i) {
        // The reader sees just the bytes of one cell, and the value widens to its type in memory:
        // a Signed8 is one byte on the wire but a whole int in the record.
        ByteReader cell(ByteView(column.source + i * column.sourceStride, Size));
        valueAt<Value>(column.target + i * column.targetStride) = (cell.*Read)();
    }
}

void readColumn(WireKind kind, Column column) {
    switch (kind) {
    case WireKind::Signed8: readColumnOf<int, &ByteReader::readI8, 1>(column); break;
    case WireKind::Signed16: readColumnOf<int, &ByteReader::readI16, 2>(column); break;
    case WireKind::Signed32: readColumnOf<int, &ByteReader::readI32, 4>(column); break;
    case WireKind::Unsigned16: readColumnOf<unsigned, &ByteReader::readU16, 2>(column); break;
    case WireKind::Real: readColumnOf<double, &ByteReader::readFloat, 4>(column); break;
    // Kinds without a fixed size do not come here: one such field makes the layout's fixed size 0,
    // which keeps its lists off this path.
    default: break;
    }
}

/// Gives each list among fields that the body never reached its one template element.
void leaveTemplates(std::span<const RecordField> fields, std::byte* record) {
    for (const RecordField& field : fields) {
        if (field.kind != WireKind::List || field.list->elements(record + field.offset).count > 0) {
            continue;
        }
        const ListElements elements = field.list->refill(record + field.offset, 1);
        if (field.list->elementKind == WireKind::Record) {
            // The new element is a record that may hold lists of its own, so they get their
            // templates too.
            leaveTemplates(field.list->elementLayout().fields(), elements.first);
        }
    }
}

class RecordDecoder {
public:
    explicit RecordDecoder(ByteView body) : in_(body) {}

    void readRecord(const RecordLayout& layout, std::byte* record) {
        const std::span<const RecordField> fields = layout.fields();
        std::optional<BitArray> bits;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // For the fields Signed8, Signed16 and List, a body of one byte fills the first,
            // leaves the second as it was and gives the list one element.
            if (in_.atEnd()) {
                leaveTemplates(fields.subspan(i), record);
                return;
            }
            const RecordField& field = fields[i];
            std::byte* value = record + field.offset;
            if (const unsigned width = wire::bitWidthOf(field.kind)) {
                valueAt<int>(value) = readBits(bits, width);
                continue;
            }
            // Any other kind ends the shared byte, so the next bit field starts a new one. The
            // encoder flushes at the same place.
            bits.reset();
            if (field.kind == WireKind::List) {
                readList(*field.list, value);
            } else {
                readValue(field.kind, value);
            }
        }
    }

private:
    void readValue(WireKind kind, std::byte* value) {
        switch (kind) {
        case WireKind::Signed8: valueAt<int>(value) = in_.readI8(); break;
        case WireKind::Signed16: valueAt<int>(value) = in_.readI16(); break;
        case WireKind::Signed32: valueAt<int>(value) = in_.readI32(); break;
        case WireKind::Unsigned16: valueAt<unsigned>(value) = in_.readU16(); break;
        case WireKind::Real: valueAt<double>(value) = in_.readFloat(); break;
        case WireKind::Text: valueAt<std::string>(value) = readText(); break;
        case WireKind::OptionalText: valueAt<std::optional<std::string>>(value) = readText(); break;
        default: break;
        }
    }

    /// Everything above the codec may rely on a text being valid UTF-8.
    std::string readText() { return text::sanitize(asText(in_.readBytes(in_.readU16()))); }

    int readBits(std::optional<BitArray>& bits, unsigned width) {
        // A field is never split over two bytes: widths 4, 2 and 4 take two, because the first
        // byte has only 2 bits left for the third field.
        if (!bits || !bits->hasRoomFor(width)) {
            bits.emplace(in_.readU8());
        }
        return static_cast<int>(bits->getBits(width));
    }

    void readList(const ListAccess& list, std::byte* field) {
        const std::size_t count = in_.readU16();
        // The list gets its full size before any element is read, so the element addresses hold
        // during the loop. A count of 0 leaves it empty, unlike a list that the body never
        // reached.
        const ListElements elements = list.refill(field, count);
        if (list.elementKind == WireKind::Record) {
            readRecords(list.elementLayout(), elements, list.stride);
            return;
        }
        for (std::size_t i = 0; i < count; ++i) {
            readValue(list.elementKind, elements.first + i * list.stride);
        }
    }

    void readRecords(const RecordLayout& layout, ListElements elements, std::size_t stride) {
        const std::size_t listSize = layout.fixedSize() * elements.count;
        // Three records of 6 bytes need 18. With 18 or more left they are copied at once; with 12
        // left the loop below fills two and leaves the third blank.
        if (listSize > 0 && listSize <= in_.remaining()) {
            readFixedRecords(layout, in_.readBytes(listSize), elements, stride);
            return;
        }
        for (std::size_t i = 0; i < elements.count; ++i) {
            // Tested again for each element, as the remaining bytes shrink. With 100 bytes left,
            // 600 elements just pass; if the first takes 4 bytes, 599 is more than 96 + 500 and
            // the list is refused.
            if (elements.count - i > in_.remaining() + kMostBlankElements) {
                throw FormatError("a list is far longer than its body");
            }
            readRecord(layout, elements.first + i * stride);
        }
    }

    /// The long lists hold only numbers. Going field by field spares a look at the table for each value.
    static void readFixedRecords(const RecordLayout& layout, ByteView bytes, ListElements elements,
                                 std::size_t stride) {
        const std::uint8_t* source = bytes.data();
        // Each field is a column whose cells lie one record apart. For Signed8 and Signed32 the
        // record takes 5 bytes, so the second column is read at bytes 1, 6, 11 and so on.
        for (const RecordField& field : layout.fields()) {
            readColumn(field.kind,
                       {source, layout.fixedSize(), elements.first + field.offset, stride, elements.count});
            source += wireSizeOf(field.kind);
        }
    }

    ByteReader in_;
};

} // namespace

// The record must really be of the type that the layout describes, since values are written at its
// offsets unchecked.
void mappingObject(const RecordLayout& layout, void* record, ByteView body) {
    RecordDecoder(body).readRecord(layout, static_cast<std::byte*>(record));
}

} // namespace korivan
