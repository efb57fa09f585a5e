/// A client, and the small files that the resource tests serve to it.
#pragma once

#include "common/FrameAnimationWriter.hpp"
#include "display/BitmapData.hpp"
#include "formats/Zip.hpp"
#include "harness/ClientTest.hpp"

#include <fmt/format.h>

namespace korivan::test {

class ResourceTest : public ClientTest {
public:
    static Bytes picture(int width, int height) {
        return make<BitmapData>(width, height, true, 0xFF336699)->encodePng();
    }

    static Bytes package(std::string_view symbols) {
        return ZipArchive::pack({{"manifest.xml", toBytes(fmt::format("<art>{}</art>", symbols))}});
    }

    /// A red square as the element of a manifest.
    static std::string square(int side, std::string_view attributes = {}) {
        return fmt::format(R"(<picture {1}><![CDATA[<svg width="{0}" height="{0}">)"
                           R"(<rect width="{0}" height="{0}" fill="#f00"/></svg>]]></picture>)",
                           side, attributes);
    }

    /// Frame n is n pixels wide.
    static FrameAnimationWriter animation(int frames) {
        FrameAnimationWriter writer;
        for (int width = 1; width <= frames; ++width) {
            writer.addFrame(100, 90, width, 1, std::vector<std::uint32_t>(width, 0xFFFF0000));
        }
        return writer;
    }

    /// Notes each event of a source as `describe` words it.
    template <class Payload, class Describe>
    void record(EventDispatcher& source, Event<Payload> event, Describe describe) {
        source.addEventListener(
            event, &source, [this, describe](const Payload& payload) { heard.push_back(describe(payload)); });
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

} // namespace korivan::test
