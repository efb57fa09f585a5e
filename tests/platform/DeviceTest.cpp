/*
 * Exercises the device layer against the real system: files of the application folder, sound,
 * browser addresses, network addresses, the keyring and the record store. Each part is asked for
 * what it must do and for what it must refuse, and a refusal shows as an error callback, false,
 * nullopt or a health value. The store tests reopen the same path to see what lasted, so the order
 * in which stores are closed and files replaced matters. Temporary folders hold the files, and
 * environment variables choose the sound driver and the session bus.
 */
#include "harness/ClientTest.hpp"
#include "harness/paths.hpp"
#include "platform/AppFolder.hpp"
#include "platform/device/devices.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

namespace korivan::test {
namespace {

using testing::ElementsAre;

class AppFolderTest : public ClientTest {
protected:
    AppFolderTest() {
        // Three bytes of byte order mark and four of text, so the size is 7 while the text is only
        // the element.
        folder.write("app/assets/a b.xml", "\xEF\xBB\xBF<a/>");
        // The neighbour's name begins with that of the folder, so comparing paths merely as
        // strings would let it through.
        folder.write("app-secret/key", "secret");
        // A link inside the folder that leads out of it.
        std::filesystem::create_symlink(folder.path() / "app-secret", folder.path() / "app/link");
        Instances::provide<AppFolder>(make<AppFolder>(folder.path() / "app/"));
    }

    // Writes what the callbacks report into heard in order of arrival: a progress as its total
    // size, a completion as its text, a failure as "error".
    Ref<HttpTransfer> get(const std::string& address) {
        return http.send({.url = address}, {.onComplete = {&http,
                                                           [this](const HttpResponse& response) {
                                                               heard.push_back(response.text());
                                                           }},
                                            .onError = {&http, [this] { heard.emplace_back("error"); }},
                                            .onProgress = {&http, [this](const HttpProgress& at) {
                                                               heard.push_back(std::to_string(at.bytesTotal));
                                                           }}});
    }

    TempFolder folder;
    std::vector<std::string> heard;
};

TEST_F(AppFolderTest, ARelativeUrlIsReadLaterWithoutItsQueryUnlessCancelled) {
    get("assets/a%20b.xml?e0.8.39176");
    get("assets/a b.xml")->cancel();
    // Nothing is reported during send itself. The callbacks come while settle runs, which leaves
    // time to cancel.
    EXPECT_TRUE(heard.empty());
    settle();
    // Only the first request is heard: %20 became a blank and the part from the question mark on
    // was dropped. The size counts the byte order mark, which the text no longer has.
    EXPECT_THAT(heard, ElementsAre("7", "<a/>"));
}

TEST_F(AppFolderTest, NoUrlLeavesTheFolder) {
    const std::string secret = folder.path() / "app-secret/key";
    // Ways out by parent folders, plain or percent-encoded, by the link, by an absolute path and
    // by a file address; also a null character in the name, and a folder in place of a file.
    for (const std::string& address : std::vector<std::string>{
             "../app-secret/key", "assets/../../app-secret/key", "%2e%2e%2fapp-secret/key", "link/key",
             secret, "file://" + secret, "assets/a b.xml%00.png", "assets", ""}) {
        heard.clear();
        get(address);
        settle();
        // Exactly one error and nothing before it, so no size of a refused file gets out either.
        EXPECT_THAT(heard, ElementsAre("error")) << address;
    }
}

TEST_F(AppFolderTest, SoundPlaysOnADeviceAndIsSilentWithoutOne) {
    // 8 kHz, one channel of 8 bits, four samples.
    constexpr char kWave[] = "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                             "data\4\0\0\0\x80\xFF\x80\0";
    // The length is given because the data holds null bytes, at which a plain C string would end;
    // the 1 is the terminator.
    const std::string_view wave(kWave, sizeof kWave - 1);
    // Holds WAV data under an mp3 name, and still plays: the content decides, not the ending.
    folder.write("app/track.mp3", wave);
    for (const bool hasDevice : {true, false}) {
        // SDL reads the variable when audio is opened, so it is set before openAudio. "dummy" is a
        // driver that needs no hardware, and "none" names no driver at all.
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "none", 1);
        const Ref<Audio> sound = device::openAudio();
        EXPECT_EQ(sound->playMusic("track.mp3", 10000, 0.5), hasDevice);
        EXPECT_EQ(sound->playEffect("sd1", toBytes(wave), 0.5), hasDevice);
        // Data that is no sound, and below a file that is missing, give false with a device as
        // well as without.
        EXPECT_FALSE(sound->playEffect("junk", toBytes("junk"), 0.5));
        EXPECT_FALSE(sound->playMusic("missing.mp3", 1, 0.5));
    }
    // Later tests in this process would otherwise inherit the last choice.
    unsetenv("SDL_AUDIODRIVER");
}

TEST(BrowserTest, OnlyWebAddressesAreOpened) {
    const auto browser = make<RecordingBrowser>();
    // Refused are other schemes, something that looks like an option, an address without a host
    // and one with a line break. The scheme may be in capitals, and the accepted address is passed
    // on unchanged.
    for (const char* address : {"file:///etc/passwd", "javascript:x", "--help", "http://", "http://a\nb", "",
                                "HTTPS://example.com/?a=$(b)"}) {
        browser->open(address);
    }
    EXPECT_THAT(browser->opened, ElementsAre("HTTPS://example.com/?a=$(b)"));
}

TEST(NetworkInfoTest, HardwareAddressesAreSixBytesInCapitals) {
    // A machine that reports no address passes, since only the form of those reported is checked.
    for (const std::string& address : device::openNetworkInfo()->hardwareAddresses()) {
        EXPECT_THAT(address, testing::MatchesRegex("([0-9A-F]{2}:){5}[0-9A-F]{2}"));
    }
}

TEST(KeyringTest, WithoutAKeyringNothingIsKept) {
    // Set before the keyring is opened, so that it finds no session bus at that path.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/no/such/bus", 1);
    const Ref<Keyring> keyring = device::openKeyring();
    EXPECT_FALSE(keyring->isAvailable());
    EXPECT_FALSE(keyring->write("account", "secret"));
    EXPECT_EQ(keyring->read("account"), std::nullopt);
}

TEST(StoreTest, RecordsKeepTheirKindsOfValueAcrossRuns) {
    const TempFolder folder;
    // Quotes and SQL in a name must be stored as plain characters.
    const std::string name = "a'; DROP TABLE fields; --";
    // The values are picked for kinds that are easily confused: 7.0 must not come back as a whole
    // number, nor empty bytes as an empty text. The text has a null character inside, hence its
    // explicit length of 7 bytes.
    StoredRecord fields{{"flag", true},        {"real", 7.0},      {"text", std::string("名\0字", 7)},
                        {"byte", Bytes{0, 1}}, {"empty", Bytes()}, {"blank", std::string()}};
    {
        const Ref<RecordStore> store = device::openStore(folder.path() / "store");
        EXPECT_TRUE(store->write(name, {{"replaced", 1.0}}));
        // write replaces the record, so the field "replaced" is gone; update changes or adds the
        // fields it names and keeps the others.
        EXPECT_TRUE(store->write(name, fields));
        EXPECT_TRUE(store->update(name, {{"real", 8.5}, {"gone", false}}));
        EXPECT_TRUE(store->removeField(name, "gone"));
        EXPECT_TRUE(store->write("other", fields) && store->remove("other"));
    }
    // The first store was closed at the end of the block, so this one reads what reached the disk.
    const Ref<RecordStore> store = device::openStore(folder.path() / "store");
    fields["real"] = 8.5;
    EXPECT_EQ(store->read(name), fields);
    EXPECT_TRUE(store->read("other").empty());
}

TEST(StoreTest, ADamagedFileStartsEmptyAndAnImpossibleOneRefusesWritesAndEachSaysSo) {
    const TempFolder folder;
    EXPECT_EQ(device::openStore(folder.path() / "new")->health(), RecordStore::Health::Sound);
    // 4096 bytes that are no database: the store starts over with an empty one and says Rebuilt.
    const Ref<RecordStore> store = device::openStore(folder.write("store", std::string(4096, 'x')));
    EXPECT_EQ(store->health(), RecordStore::Health::Rebuilt);
    EXPECT_TRUE(store->write("a", {{"b", true}}));
    // The damage is reported once, by the opening that repaired it; the next one is Sound.
    EXPECT_EQ(device::openStore(folder.path() / "store")->health(), RecordStore::Health::Sound);
    // A store once opened is never empty, so one cut to nothing has lost what it held.
    EXPECT_GT(std::filesystem::file_size(folder.path() / "new"), 0U);
    const Ref<RecordStore> cut = device::openStore(folder.write("cut", ""));
    EXPECT_EQ(cut->health(), RecordStore::Health::Rebuilt);
    EXPECT_TRUE(cut->write("a", {{"b", true}}));
    EXPECT_EQ(device::openStore(folder.path() / "cut")->health(), RecordStore::Health::Sound);

    std::filesystem::create_directory(folder.path() / "folder");
    // Neither a path in a folder that does not exist nor a folder itself can be made into a store
    // file.
    for (const std::filesystem::path& impossible :
         {folder.path() / "missing/store", folder.path() / "folder"}) {
        const Ref<RecordStore> refusing = device::openStore(impossible);
        EXPECT_EQ(refusing->health(), RecordStore::Health::Unusable) << impossible;
        EXPECT_EQ(refusing->location(), impossible.string());
        // An unusable store can still be called: writes answer false and reads give an empty
        // record, without an exception.
        EXPECT_FALSE(refusing->write("a", {{"b", true}}));
        EXPECT_TRUE(refusing->read("a").empty());
    }
}

// Reads the bytes as they are, without skipping blanks. A file that can't be opened gives an empty
// string.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(StoreTest, APartOfAFieldOfBytesIsReadAloneOnlyWithinItAndADamagedFileIsMadeAnew) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "store";
    Bytes bytes(100'000);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The pattern repeats only after 251 bytes, so a part read from the wrong place shows:
        // position 0 holds 0 and position 50'000 holds 106.
        bytes[at] = static_cast<std::uint8_t>(at * 7 % 251);
    }
    struct Case {
        std::string record;
        std::string field;
        std::uint64_t offset;
        std::size_t size;
        bool isRead;
    };
    // A part may end exactly at the end of the field, as 99'000 + 1000 does, but not one byte
    // later. Size 0 is allowed at 100'000 and refused at 100'001. A text field and a missing
    // record give nothing.
    const Case cases[] = {
        {"a.art", "byte", 0, 0, true},          {"a.art", "byte", 50'000, 7, true},
        {"a.art", "byte", 99'000, 1000, true},  {"a.art", "byte", 100'000, 0, true},
        {"a.art", "byte", 99'001, 1000, false}, {"a.art", "byte", 100'001, 0, false},
        {"a.art", "version", 0, 1, false},      {"b.art", "byte", 0, 1, false},
    };
    {
        const Ref<RecordStore> store = device::openStore(file);
        ASSERT_TRUE(store->write("a.art", {{"byte", bytes}, {"version", std::string("1")}}));
        for (const Case& each : cases) {
            Bytes part(each.size);
            const std::optional<std::uint64_t> size =
                store->readPart(each.record, each.field, each.offset, part);
            // The answer is the size of the whole field and not of the part, so a caller can learn
            // it with an empty buffer.
            EXPECT_EQ(size, each.isRead ? std::optional<std::uint64_t>(bytes.size()) : std::nullopt)
                << each.record << " " << each.field << " " << each.offset;
            if (each.isRead) {
                const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(each.offset);
                EXPECT_TRUE(std::equal(part.begin(), part.end(), from)) << each.offset;
            }
        }
        // Another program's write is not held up by a field open here, nor mixed into what is read.
        ASSERT_TRUE(device::openStore(file)->write("a.art", {{"byte", Bytes(100'000, 2)}}));
        Bytes start(8);
        const std::optional<std::uint64_t> size = store->readPart("a.art", "byte", 0, start);
        // Giving nothing is allowed here, and so are the old bytes. The new content is all 2,
        // while the old begins 0, 7, 14, so a mixture would be noticed.
        EXPECT_TRUE(!size || std::equal(start.begin(), start.end(), bytes.begin()));
        ASSERT_TRUE(store->write("a.art", {{"byte", Bytes(10, 1)}}));
        // After a write through this store the new size must be seen, not that of the field opened
        // before.
        EXPECT_EQ(store->readPart("a.art", "byte", 0, {}), 10U) << "the size tells of another file";
        // Puts the long field back, which the damage below is aimed at.
        ASSERT_TRUE(store->write("a.art", {{"byte", bytes}}));
    }
    // The pages of the field's bytes, and so the links between them.
    std::string damaged = contentOf(file);
    // With a smaller file the range filled below would run backwards.
    ASSERT_GT(damaged.size(), 2 * 8192U);
    // The first and last 8192 bytes stay intact, so the damage lies in the middle of the file.
    std::fill(damaged.begin() + 8192, damaged.end() - 8192, 'Z');
    folder.write("store", damaged);
    const Ref<RecordStore> store = device::openStore(file);
    Bytes part(1000);
    // Reading near the end of the field meets the damage; the answer is nullopt, and the file is
    // replaced by a new one.
    EXPECT_EQ(store->readPart("a.art", "byte", 99'000, part), std::nullopt);
    EXPECT_LT(std::filesystem::file_size(file), damaged.size()) << "made anew";
    // The old record is lost with the old file, but the store that is already open goes on
    // working.
    EXPECT_TRUE(store->read("a.art").empty());
    EXPECT_TRUE(store->write("after", {{"ok", true}}));
}

/// A program killed while it wrote leaves the log of its last write cut off at some byte. Whichever, the
/// store opens with each record as one whole write left it, and takes the next.
TEST(StoreTest, AWriteCutOffAtAnyByteLeavesEachRecordWhole) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "store";
    // 40 fields of 300 equal letters, 'b' for version 1 and 'c' for version 2. A half-applied
    // write would leave both letters in one record.
    const auto recordOf = [](int version) {
        StoredRecord fields;
        for (int field = 0; field < 40; ++field) {
            fields[fmt::format("field{}", field)] = std::string(300, static_cast<char>('a' + version));
        }
        return fields;
    };
    std::string database;
    std::string logBefore;
    std::string logAfter;
    {
        const Ref<RecordStore> store = device::openStore(file);
        ASSERT_TRUE(store->write("role", recordOf(1)));
        // Where the log ends after the first write, so cutting here leaves version 1 complete.
        logBefore = contentOf(file.string() + "-wal");
        ASSERT_TRUE(store->write("role", recordOf(2)));
        // Taken while the store is open: closing it folds the log into the file.
        database = contentOf(file);
        logAfter = contentOf(file.string() + "-wal");
    }
    // The second write must have been added behind the first, or there would be nothing to cut.
    ASSERT_GT(logAfter.size(), logBefore.size());

    // Across the pages of the log and their headers, and at its very end.
    constexpr std::size_t kStep = 997;
    std::vector<std::size_t> cuts;
    // 997 is prime, so the cuts fall at ever different places within the pages.
    for (std::size_t cut = logBefore.size(); cut < logAfter.size(); cut += kStep) {
        cuts.push_back(cut);
    }
    cuts.push_back(logAfter.size());
    for (const std::size_t cut : cuts) {
        // The -shm file is an index of the log. One left by the previous round would not match the
        // log put in place now.
        std::filesystem::remove(file.string() + "-shm");
        // The previous round changed the database by opening and writing it, so both files are set
        // back each time.
        folder.write("store", database);
        folder.write("store-wal", std::string_view(logAfter).substr(0, cut));
        const Ref<RecordStore> store = device::openStore(file);
        const StoredRecord role = store->read("role");
        // With the complete log only version 2 passes. At an earlier cut version 1 or version 2
        // may appear, but whole.
        EXPECT_TRUE(role == recordOf(cut == logAfter.size() ? 2 : 1) || role == recordOf(2))
            << "cut at " << cut << " of " << logAfter.size();
        EXPECT_TRUE(store->write("after", {{"ok", true}}));
        EXPECT_EQ(store->read("after"), (StoredRecord{{"ok", true}}));
    }
}

} // namespace
} // namespace korivan::test
