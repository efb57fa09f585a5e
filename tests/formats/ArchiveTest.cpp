#include "formats/Zip.hpp"
#include "formats/Zlib.hpp"

#include <gmock/gmock.h>

namespace korivan {
namespace {

const Bytes kHello{0x78, 0x9C, 0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0x07, 0x00, 0x06, 0x2C, 0x02, 0x15};

TEST(ZlibTest, ReadsAStreamAndRefusesItCutShortOrDamaged) {
    EXPECT_EQ(zlib::uncompress(kHello), toBytes("hello"));
    for (std::size_t size = 0; size < kHello.size(); ++size) {
        EXPECT_THROW(zlib::uncompress(ByteView(kHello).first(size)), FormatError) << size;
    }
    Bytes damaged = kHello;
    damaged.back() ^= 1;
    EXPECT_THROW(zlib::uncompress(damaged), FormatError);
}

TEST(ZlibTest, StopsAtTheSizeLimit) {
    const Bytes zeros(100'000);
    EXPECT_EQ(zlib::uncompress(zlib::compress(zeros), zeros.size()), zeros);
    EXPECT_THROW(zlib::uncompress(zlib::compress(zeros), zeros.size() - 1), FormatError);
}

TEST(ZipTest, ReadsWhatWasPackedWithinTheSizeLimit) {
    const ZipArchive archive(
        ZipArchive::pack({{"图/a.svg", toBytes("<svg/>")}, {"big", Bytes(100'000)}, {"none", {}}}));
    EXPECT_THAT(archive.names(), testing::ElementsAre("big", "none", "图/a.svg"));
    EXPECT_EQ(archive.read("图/a.svg"), toBytes("<svg/>"));
    EXPECT_TRUE(archive.read("none").empty());
    EXPECT_FALSE(archive.contains("a.svg"));
    EXPECT_THROW(archive.read("a.svg"), FormatError);
    EXPECT_THROW(archive.read("big", 99'999), FormatError);
}

TEST(ZipTest, DamageAnywhereGivesAnErrorOrTheTrueContent) {
    const Bytes content = toBytes(std::string(300, 'a') + "end");
    const Bytes sound = ZipArchive::pack({{"file", content}});
    for (std::size_t at = 0; at < sound.size(); ++at) {
        EXPECT_THROW(ZipArchive(Bytes(sound.data(), sound.data() + at)), FormatError) << at;
        Bytes damaged = sound;
        damaged[at] ^= 0xFF;
        try {
            EXPECT_EQ(ZipArchive(damaged).read("file"), content) << at;
        } catch (const FormatError&) {
            SUCCEED();
        }
    }
}

} // namespace
} // namespace korivan
