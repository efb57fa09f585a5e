/*
 * Builds the bytes of one frame; an empty body gives a length of 6.
 */
#include "net/Frame.hpp"

namespace korivan {

Bytes encodeFrame(int command, ByteView body) {
    ByteWriter frame;
    frame.write32(static_cast<std::int64_t>(Frame::HEADLENGTH + body.size()));
    frame.write16(command);
    frame.writeBytes(body);
    return frame.take();
}

} // namespace korivan
