/*
 * Checks that zlib streams and zip archives give back what was packed, and that damaged, truncated
 * or oversized data ends in FormatError. Archives are opened both from bytes in memory and through
 * a ByteSource whose content the tests swap, damage or refuse after opening. The damage loops
 * accept the true content as well as an error, because the one forbidden outcome is wrong content
 * returned as if it were right.
 */
#include "formats/ByteSource.hpp"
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
    // A zlib stream ends with the Adler-32 checksum of its content, so the compressed data stays
    // intact here and only the checksum disagrees.
    damaged.back() ^= 1;
    EXPECT_THROW(zlib::uncompress(damaged), FormatError);
}

TEST(ZlibTest, StopsAtTheSizeLimit) {
    const Bytes zeros(100'000);
    // The limit is inclusive: 100,000 bytes pass a limit of 100,000 and fail one of 99,999.
    EXPECT_EQ(zlib::uncompress(zlib::compress(zeros), zeros.size()), zeros);
    EXPECT_THROW(zlib::uncompress(zlib::compress(zeros), zeros.size() - 1), FormatError);
}

TEST(ZipTest, ReadsWhatWasPackedWithinTheSizeLimit) {
    const ZipArchive archive(
        ZipArchive::pack({{"图/a.svg", toBytes("<svg/>")}, {"big", Bytes(100'000)}, {"none", {}}}));
    // Names are in byte order, which puts 图 last because its UTF-8 bytes lie above the ASCII
    // letters.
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
        // A cut archive has to be refused on opening, while a flipped byte may show up either
        // there or in read.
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

/// Bytes that can be changed or refused under the archive, counting the reads.
class ChangingSource : public ByteSource {
public:
    // In the initializer the outer `bytes` is the member and the inner one the parameter.
    explicit ChangingSource(Bytes bytes) : bytes(std::move(bytes)) {}

    std::uint64_t size() const override { return bytes.size(); }
    bool readAt(std::uint64_t offset, std::span<std::uint8_t> into) override {
        // Counted before the check, so refused reads count too.
        ++reads;
        if (refuses || offset + into.size() > bytes.size()) {
            return false;
        }
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
        return true;
    }

    Bytes bytes;
    bool refuses = false;
    int reads = 0;
};

TEST(ZipTest, AnArchiveReadFromASourceReadsEachEntryInOneGoAndFailsWhileTheSourceDoes) {
    const std::map<std::string, Bytes> files{
        {"a.png", toBytes(std::string(7000, 'a'))}, {"big", Bytes(300'000, 7)}, {"none", {}}};
    // The test keeps its own pointer to the source, so it can change the bytes while the archive
    // is using them.
    const auto source = std::make_shared<ChangingSource>(ZipArchive::pack(files));
    const ZipArchive archive(source);
    EXPECT_THAT(archive.names(), testing::ElementsAre("a.png", "big", "none"));
    for (const auto& [name, content] : files) {
        // Opening the archive may have read as well, so the count restarts for each entry. The
        // bound is "at most one" since an empty entry may need no read.
        source->reads = 0;
        EXPECT_EQ(archive.read(name), content) << name;
        EXPECT_LE(source->reads, 1) << name;
    }
    EXPECT_THROW(archive.read("big", 299'999), FormatError);

    source->refuses = true;
    EXPECT_THROW(archive.read("a.png"), FormatError);
    source->refuses = false;
    // The earlier failure must not stick: once the source answers again, the same archive object
    // reads the entry.
    EXPECT_EQ(archive.read("a.png"), files.at("a.png"));
    EXPECT_THROW(ZipArchive(std::make_shared<ChangingSource>(Bytes())), FormatError);
}

TEST(ZipTest, AnotherArchiveOrDamageUnderAnOpenOneGivesAnErrorOrTheTrueContent) {
    const Bytes content = toBytes(std::string(300, 'a') + "end");
    const Bytes sound = ZipArchive::pack({{"file", content}});
    const Bytes other = ZipArchive::pack({{"file", toBytes(std::string(300, 'b') + "end")}});
    // With equal sizes, the refusal below cannot come merely from the source having become
    // shorter.
    ASSERT_EQ(other.size(), sound.size());
    const auto source = std::make_shared<ChangingSource>(sound);
    const ZipArchive archive(source);
    source->bytes = other;
    EXPECT_THROW(archive.read("file"), FormatError);
    for (std::size_t at = 0; at < sound.size(); ++at) {
        // Restoring first leaves exactly one wrong byte in each pass, and in the first pass also
        // removes `other`.
        source->bytes = sound;
        source->bytes[at] ^= 0xFF;
        try {
            EXPECT_EQ(archive.read("file"), content) << at;
        } catch (const FormatError&) {
            SUCCEED();
        }
    }
}

} // namespace
} // namespace korivan
