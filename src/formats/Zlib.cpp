/*
 * Wraps zlib's calls for whole buffers, turning its error codes into FormatError; unpacking goes
 * through a fixed chunk so that the size limit is checked before the result grows.
 */
#include "formats/Zlib.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace korivan::zlib {

Bytes uncompress(ByteView stream, std::size_t sizeLimit) {
    z_stream state{};
    // zlib counts input in a `uInt`, and the stream is handed over in one piece. The size is
    // tested first, so a refusal leaves no state to clean up.
    if (stream.size() > std::numeric_limits<uInt>::max() || inflateInit(&state) != Z_OK) {
        throw FormatError("zlib: cannot start to inflate");
    }
    const std::unique_ptr<z_stream, int (*)(z_streamp)> cleanUp(&state, inflateEnd);
    state.next_in = stream.data();
    state.avail_in = static_cast<uInt>(stream.size());

    Bytes data;
    std::array<std::uint8_t, 16384> chunk{};
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        state.next_out = chunk.data();
        state.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&state, Z_NO_FLUSH);
        // Input that ends early makes `inflate` report that it can go no further, which ends the
        // loop here.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw FormatError("zlib: the stream is damaged or cut short");
        }
        const std::size_t produced = chunk.size() - state.avail_out;
        if (produced > sizeLimit - data.size()) {
            throw FormatError("zlib: the stream holds too much");
        }
        data.insert(data.end(), chunk.data(), chunk.data() + produced);
    }
    return data;
}

Bytes compress(ByteView data, int level) {
    // `size` goes in as the worst-case capacity and comes back as the length used.
    uLongf size = compressBound(data.size());
    Bytes stream(size);
    if (compress2(stream.data(), &size, data.data(), data.size(), level) != Z_OK) {
        throw FormatError("zlib: cannot compress");
    }
    stream.resize(size);
    return stream;
}

std::uint32_t crc32(ByteView data, std::uint32_t crc) {
    while (!data.empty()) {
        const std::size_t part = std::min<std::size_t>(data.size(), std::numeric_limits<uInt>::max());
        // The leading colons reach zlib's function; without them this one would call itself.
        crc = static_cast<std::uint32_t>(::crc32(crc, data.data(), static_cast<uInt>(part)));
        data = data.subspan(part);
    }
    return crc;
}

} // namespace korivan::zlib
