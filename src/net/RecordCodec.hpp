/// Turns any record into the body of a frame, and back.
#pragma once

#include "base/bytes.hpp"
#include "net/Record.hpp"

namespace korivan {

/// No record gives an empty body. Throws `std::length_error` when a text or a list is too long for
/// its 16-bit count.
Bytes packageData(RecordView record);

/// Fills a new record of that layout. A body may end between two fields, and may hold more than the
/// record needs; one that ends inside a field throws `FormatError`.
void mappingObject(const RecordLayout& layout, void* record, ByteView body);

template <class T>
T mappingObject(ByteView body) {
    T record{};
    mappingObject(layoutOf<T>(), &record, body);
    return record;
}

/// The record on one line, as "Name{a_id=1, b_name="x"}", for diagnostics.
std::string describe(RecordView record);

} // namespace korivan
