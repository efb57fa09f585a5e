/// Bodies that are well-formed for a record but hold what no friendly server would send.
#pragma once

#include "base/bytes.hpp"
#include "net/RecordLayout.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace korivan::test {

struct ExtremeBody {
    /// Says how the body was made, for the message of a failure.
    std::string description;
    Bytes bytes;
};

/// Every number at 0, 1, -1, its least and its greatest, with lists and texts from empty to long; then the
/// record cut short after each of its fields.
std::vector<ExtremeBody> extremeBodies(const RecordLayout& layout);

/// Every number 1, every text "1" and every list of one element: what a server that agrees would send.
Bytes plainBody(const RecordLayout& layout);

/// A body in which each value is drawn by itself, mostly from small numbers and the extremes, so that a
/// handler gets past its result code. Some 32-bit numbers are `knownIds`, so that it gets past its look-ups
/// too. A seed always gives the same body.
Bytes mixedBody(const RecordLayout& layout, std::uint32_t seed, std::span<const int> knownIds = {});

} // namespace korivan::test
