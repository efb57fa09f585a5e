/*
 * Keeps received bytes until whole frames can be cut from them; after each `append`, `next` is
 * called until it returns nothing.
 */
#include "net/FrameReader.hpp"

namespace korivan {

void FrameReader::append(ByteView chunk) {
    // Used bytes go only here: after frames of 10 and 20 bytes, one erase removes all 30.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(consumed_));
    consumed_ = 0;
    buffer_.insert(buffer_.end(), chunk.begin(), chunk.end());
}

std::optional<Frame> FrameReader::next() {
    const ByteView pending = ByteView(buffer_).subspan(consumed_);
    if (pending.size() < Frame::HEADLENGTH) {
        return std::nullopt;
    }
    ByteReader reader(pending);
    const std::size_t length = reader.readU32();
    if (length < Frame::HEADLENGTH || length > kMaxFrameLength) {
        throw FormatError("impossible frame length");
    }
    // Nothing is consumed yet, so the length is read again next time.
    if (pending.size() < length) {
        return std::nullopt;
    }
    consumed_ += length;
    const int command = reader.readU16();
    const ByteView body = reader.readBytes(length - Frame::HEADLENGTH);
    return Frame{command, Bytes(body.begin(), body.end())};
}

void FrameReader::clear() {
    buffer_.clear();
    consumed_ = 0;
}

} // namespace korivan
