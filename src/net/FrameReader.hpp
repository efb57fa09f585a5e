/// Cuts frames out of a byte stream that arrives in chunks of any size.
#pragma once

#include "net/Frame.hpp"

#include <optional>

namespace korivan {

class FrameReader {
public:
    /// Far above any real reply; a longer frame means that the stream is out of step.
    static constexpr std::size_t kMaxFrameLength = std::size_t{16} << 20;

    void append(ByteView chunk);

    /// The oldest complete frame, if there is one. Throws `FormatError` at an impossible length,
    /// after which the stream cannot be read any further.
    std::optional<Frame> next();

    /// Forgets the bytes held over, for a new stream.
    void clear();

private:
    Bytes buffer_;
    std::size_t consumed_ = 0;
};

} // namespace korivan
