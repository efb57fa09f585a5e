#include "harness/ClientTest.hpp"
#include "harness/paths.hpp"
#include "platform/AppFolder.hpp"
#include "platform/device/devices.hpp"

#include <cstdlib>

namespace korivan::test {
namespace {

using testing::ElementsAre;

class AppFolderTest : public ClientTest {
protected:
    AppFolderTest() {
        folder.write("app/assets/a b.xml", "\xEF\xBB\xBF<a/>");
        folder.write("app-secret/key", "secret");
        std::filesystem::create_symlink(folder.path() / "app-secret", folder.path() / "app/link");
        Instances::provide<AppFolder>(make<AppFolder>(folder.path() / "app/"));
    }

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
    EXPECT_TRUE(heard.empty());
    settle();
    EXPECT_THAT(heard, ElementsAre("7", "<a/>"));
}

TEST_F(AppFolderTest, NoUrlLeavesTheFolder) {
    const std::string secret = folder.path() / "app-secret/key";
    for (const std::string& address : std::vector<std::string>{
             "../app-secret/key", "assets/../../app-secret/key", "%2e%2e%2fapp-secret/key", "link/key",
             secret, "file://" + secret, "assets/a b.xml%00.png", "assets", ""}) {
        heard.clear();
        get(address);
        settle();
        EXPECT_THAT(heard, ElementsAre("error")) << address;
    }
}

TEST_F(AppFolderTest, SoundPlaysOnADeviceAndIsSilentWithoutOne) {
    // 8 kHz, one channel of 8 bits, four samples.
    constexpr char kWave[] = "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                             "data\4\0\0\0\x80\xFF\x80\0";
    const std::string_view wave(kWave, sizeof kWave - 1);
    folder.write("app/track.mp3", wave);
    for (const bool hasDevice : {true, false}) {
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "none", 1);
        const Ref<Audio> sound = device::openAudio();
        EXPECT_EQ(sound->playMusic("track.mp3", 10000, 0.5), hasDevice);
        EXPECT_EQ(sound->playEffect("sd1", toBytes(wave), 0.5), hasDevice);
        EXPECT_FALSE(sound->playEffect("junk", toBytes("junk"), 0.5));
        EXPECT_FALSE(sound->playMusic("missing.mp3", 1, 0.5));
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST(BrowserTest, OnlyWebAddressesAreOpened) {
    const auto browser = make<RecordingBrowser>();
    for (const char* address : {"file:///etc/passwd", "javascript:x", "--help", "http://", "http://a\nb", "",
                                "HTTPS://example.com/?a=$(b)"}) {
        browser->open(address);
    }
    EXPECT_THAT(browser->opened, ElementsAre("HTTPS://example.com/?a=$(b)"));
}

TEST(NetworkInfoTest, HardwareAddressesAreSixBytesInCapitals) {
    for (const std::string& address : device::openNetworkInfo()->hardwareAddresses()) {
        EXPECT_THAT(address, testing::MatchesRegex("([0-9A-F]{2}:){5}[0-9A-F]{2}"));
    }
}

TEST(KeyringTest, WithoutAKeyringNothingIsKept) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/no/such/bus", 1);
    const Ref<Keyring> keyring = device::openKeyring();
    EXPECT_FALSE(keyring->write("account", "secret"));
    EXPECT_EQ(keyring->read("account"), std::nullopt);
}

TEST(StoreTest, RecordsKeepTheirKindsOfValueAcrossRuns) {
    const TempFolder folder;
    const std::string name = "a'; DROP TABLE fields; --";
    StoredRecord fields{{"flag", true},        {"real", 7.0},      {"text", std::string("名\0字", 7)},
                        {"byte", Bytes{0, 1}}, {"empty", Bytes()}, {"blank", std::string()}};
    {
        const Ref<RecordStore> store = device::openStore(folder.path() / "store");
        EXPECT_TRUE(store->write(name, {{"replaced", 1.0}}));
        EXPECT_TRUE(store->write(name, fields));
        EXPECT_TRUE(store->update(name, {{"real", 8.5}, {"gone", false}}));
        EXPECT_TRUE(store->removeField(name, "gone"));
        EXPECT_TRUE(store->write("other", fields) && store->remove("other"));
    }
    const Ref<RecordStore> store = device::openStore(folder.path() / "store");
    fields["real"] = 8.5;
    EXPECT_EQ(store->read(name), fields);
    EXPECT_TRUE(store->read("other").empty());
}

TEST(StoreTest, ADamagedFileStartsEmptyAndAnImpossibleOneRefusesWrites) {
    const TempFolder folder;
    const Ref<RecordStore> store = device::openStore(folder.write("store", std::string(4096, 'x')));
    EXPECT_TRUE(store->write("a", {{"b", true}}));
    EXPECT_FALSE(device::openStore(folder.path() / "missing/store")->write("a", {{"b", true}}));
}

} // namespace
} // namespace korivan::test
