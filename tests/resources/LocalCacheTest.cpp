/*
 * Checks which files the cache requests, which events it raises and what it leaves in the store. A
 * test asks for a url through `load`, which also lets the pending work finish, then compares three
 * records of the outcome: `heard` for the events, `http.requests()` for the traffic and
 * `store.records` for the saved bytes and versions. Later tests change those records by hand, or
 * restart the client between two loads, to see whether a stored copy is still accepted. The last
 * ones follow art packages, which read their entries from the stored file after loading.
 */
#include "core/ConfigManager.hpp"
#include "display/Bitmap.hpp"
#include "display/art/ArtPackage.hpp"
#include "display/art/SymbolSpace.hpp"
#include "harness/paths.hpp"
#include "platform/AppFolder.hpp"
#include "resources/LocalCacheManager.hpp"
#include "resources/ResourceTest.hpp"
#include "resources/Version.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kGuide = "assets/config/unpack/guide.xml";
const std::string kIcon = "assets/icon/test/1.png";

class LocalCache : public ResourceTest {
public:
    // The guide starts with a UTF-8 byte order mark, so a test that reads its `count` attribute
    // also shows that the mark does not disturb the parser. The last hex escape ends at `<`
    // because that is not a hex digit; a letter from a to f there would be swallowed into it.
    LocalCache() {
        http.reply(kGuide, "\xEF\xBB\xBF<steps count='3'/>");
        http.reply(kIcon, picture(4, 2));
        listen();
    }

    static LocalCacheManager& cache() { return LocalCacheManager::getInstance(); }

    void listen() {
        record(cache(), LocalCacheManager::COMPLETE,
               [](const LocalCacheEvent& event) { return "ok " + event.url; });
        record(cache(), LocalCacheManager::IO_ERROR,
               [](const LocalCacheEvent& event) { return "failed " + event.url; });
    }

    void load(const std::string& url) {
        cache().loadFile(url);
        settle();
    }

    // The store and the log of requests outlive the restart, but the listeners do not: they are
    // added again here, and the tests still hear each event once. `heard` is cleared last, so what
    // follows is compared with an empty list.
    void startAgain() {
        restart();
        listen();
        heard.clear();
    }

    /// A package of one picture, `side` pixels wide, in an entry of its own.
    static Bytes drawing(int side, std::string_view name = "dot") {
        // The manifest and the picture are separate entries, which lets a test count reads of the
        // picture alone. Different sides or names give files with different bytes.
        return ZipArchive::pack(
            {{"manifest.xml", toBytes(fmt::format("<art><picture name='{}' src='a.png'/></art>", name))},
             {"a.png", picture(side, 2)}});
    }
};

const std::string kRose = "assets/swf/rose.art";

TEST(ResourceVersions, AUrlBelongsToTheFirstCategoryThatFits) {
    // The order of the categories matters as much as their patterns. A scene's `front.png` is
    // neither a map picture nor map data and ends in `otherSwf`, as does a folder without a
    // category of its own. The url with a host shows that a match need not begin at the start of
    // the url.
    const std::pair<const char*, const char*> cases[] = {
        {"assets/mapAssets/scene/200/frontBG0.jpg", "mapImg"},
        {"assets/mapAssets/scene/200/map.xx", "mapData"},
        {"assets/mapAssets/scene/200/front.png", "otherSwf"},
        {"assets/ui/main.art", "client"},
        {"http://host/assets/config/a.xml", "xmldataRes"},
        {"assets/mapAssets/horsePlayer/1.art", "horsePlayerSWF"},
        {"assets/mapAssets/hotspringPlayer/1.art", "swimmingPlayerSwf"},
        {"assets/mapAssets/magicWeapon/1.art", "otherSwf"},
    };
    for (const auto& [url, category] : cases) {
        EXPECT_EQ(categoryOf(url).name, category) << url;
    }
}

TEST_F(LocalCache, AFileIsFetchedOnceAndThenServedFromTheStore) {
    // The guide is asked for twice before anything has settled. The second call joins the first,
    // so there is one request and one event.
    cache().loadFile(kGuide);
    load(kGuide);
    load(kIcon);
    EXPECT_THAT(heard, ElementsAre("ok " + kGuide, "ok " + kIcon));
    // The version goes out as a query after the url, while events and records use the bare url.
    EXPECT_EQ(http.requests().at(0).url, kGuide + "?e0.8.39176");

    startAgain();
    // This listener comes on top of the one from `listen`, so each event now leaves two lines: the
    // url, then a detail taken from the decoded content.
    record(cache(), LocalCacheManager::COMPLETE, [](const LocalCacheEvent& event) {
        return event.data.bitmap ? fmt::format("{} wide", event.data.bitmap->width())
                                 : event.data.xml.attr("count");
    });
    // The icon is asked for first and yet reported second. Stored XML completes inside `loadFile`,
    // but a picture is ready only after `settle`, so callers can't rely on events arriving in the
    // order of their calls.
    cache().loadFile(kIcon);
    cache().loadFile(kGuide);
    EXPECT_THAT(takeHeard(), ElementsAre("ok " + kGuide, "3")) << "XML comes at once, a picture later";
    settle();
    EXPECT_THAT(heard, ElementsAre("ok " + kIcon, "4 wide"));
    EXPECT_EQ(http.requests().size(), 2U);
}

TEST_F(LocalCache, ANewCategoryVersionRefetchesThatCategoryOnly) {
    load(kGuide);
    load(kIcon);
    // Only the stored version of the icon category changes, so after the restart the icon is
    // fetched again while the guide still comes from the store.
    store.records[CacheStore::LOCAL_CACHE]["iconRes"] = std::string("h0.8.1");
    startAgain();
    load(kGuide);
    load(kIcon);
    EXPECT_EQ(http.requests(kGuide).size(), 1U);
    EXPECT_EQ(http.requests(kIcon).size(), 2U);

    // A record carries a version of its own besides that of its category. It is compared at each
    // load, so no restart is needed here.
    store.records[kGuide]["version"] = std::string("e0.8.1");
    load(kGuide);
    EXPECT_EQ(http.requests(kGuide).size(), 2U) << "a stale record is not served";
}

TEST_F(LocalCache, ACopyOfTheAppsOwnFileFromAnEarlierBuildIsReadAgain) {
    const TempFolder folder;
    folder.write(kGuide, "<steps count='3'/>");
    // The folder has to be provided after the restart and before the next load, since the load
    // compares the stored copy with the file in the folder.
    const auto startWithTheFolder = [&] {
        startAgain();
        Instances::provide<AppFolder>(make<AppFolder>(folder.path()));
    };
    startWithTheFolder();
    load(kGuide);
    startWithTheFolder();
    load(kGuide);
    EXPECT_EQ(http.requests(kGuide).size(), 1U) << "the same build is served from the store";

    folder.write(kGuide, "<steps count='4' of='a new build'/>");
    startWithTheFolder();
    load(kGuide);
    EXPECT_EQ(http.requests(kGuide).size(), 2U);

    // Without `source` the record can't be matched to the file in the folder, so it counts as out
    // of date even though its bytes are current.
    store.records[kGuide].erase("source");
    startWithTheFolder();
    load(kGuide);
    EXPECT_EQ(http.requests(kGuide).size(), 3U) << "a copy that does not say which build it is of";
    EXPECT_THAT(heard, ElementsAre("ok " + kGuide));

    load(kIcon);
    load(kIcon);
    EXPECT_EQ(http.requests(kIcon).size(), 1U) << "a file that the app folder lacks is kept as before";
}

TEST_F(LocalCache, FourQueuedDownloadsRunAtOnceAndDirectOnesOnTop) {
    http.hold("slow/");
    // Six are queued and four start; 4 and 5 wait for a free place.
    for (int i = 0; i < 6; ++i) {
        load(fmt::format("slow/{}.dat", i));
    }
    EXPECT_EQ(http.requests().size(), 4U);
    // The second argument starts the download at once, past the limit, which makes five running.
    cache().loadFile("slow/direct.dat", true);
    EXPECT_EQ(http.requests().size(), 5U);

    // One of five ends and four still run, the direct one among them, so nothing new starts. When
    // the direct one ends too, three are left and `slow/4` takes the free place.
    http.held().front()->finish({.status = 200});
    EXPECT_EQ(http.requests().size(), 5U) << "the direct download counts as running";
    http.held("direct").front()->finish({.status = 200});
    EXPECT_EQ(http.requests("slow/4").size(), 1U);
    EXPECT_THAT(http.requests("slow/5"), IsEmpty());
}

TEST_F(LocalCache, AFailureIsRetriedThreeTimesAndAfterwardsReportedAtOnce) {
    http.fail(kGuide, 404);
    load(kGuide);
    // One attempt and three retries make four requests. The url is then remembered as failing, so
    // the next load makes a single attempt and reports straight away: five in all.
    EXPECT_EQ(http.requests().size(), 4U);
    load(kGuide);
    EXPECT_EQ(http.requests().size(), 5U);
    EXPECT_THAT(heard, ElementsAre("failed " + kGuide, "failed " + kGuide));
}

TEST_F(LocalCache, AFileThatNeverDecodesEndsInAnErrorAndIsNotKept) {
    for (const std::string url : {"bad/a.png", "bad/a.xml", "bad/a.art"}) {
        http.reply(url, "<junk");
        load(url);
        EXPECT_THAT(takeHeard(), ElementsAre("failed " + url));
        // Bytes that arrive but can't be decoded are retried like a failed download, again four
        // requests per file.
        EXPECT_EQ(http.requests(url).size(), 4U);
        EXPECT_FALSE(store.records[CacheStore::LOCAL_CACHE].contains("cache/" + url));
    }
}

TEST_F(LocalCache, DamagedStoredBytesAreDownloadedAgain) {
    load(kIcon);
    // The damage is found when the stored bytes are decoded. The listener hears a second success
    // and no failure, and the record holds good bytes again.
    store.records[kIcon]["byte"] = toBytes("damaged");
    load(kIcon);
    EXPECT_THAT(heard, ElementsAre("ok " + kIcon, "ok " + kIcon));
    EXPECT_EQ(std::get<Bytes>(store.records[kIcon]["byte"]), picture(4, 2));
}

TEST_F(LocalCache, AListenerCanForgetAFileAndAskAgain) {
    http.reply("map.xx", "corrupt");
    // This runs while the cache is still reporting the first download. The new reply must be in
    // place before the load, and the test for "corrupt" ends the cycle, because the second event
    // carries "sound". The record must end with the second bytes, not with a late write of the
    // first.
    cache().addEventListener(LocalCacheManager::COMPLETE, &cache(), [this](const LocalCacheEvent& event) {
        if (asText(event.data.bytes) == "corrupt") {
            http.reply("map.xx", "sound");
            cache().clearURL(event.url);
            cache().loadFile(event.url, true);
        }
    });
    load("map.xx");
    EXPECT_EQ(std::get<Bytes>(store.records["map.xx"]["byte"]), toBytes("sound"));

    cache().gc();
    load("map.xx");
    EXPECT_EQ(http.requests().size(), 3U);
}

TEST_F(LocalCache, PreFetchingStoresSilentlyAndSizesComeFromTheStoreOrAProbe) {
    record(cache(), LocalCacheManager::RES_SIZE,
           [](const ResourceSize& file) { return std::to_string(file.size); });
    http.reply("map.xx", "12345");
    cache().getResSize("map.xx");
    settle();
    EXPECT_THAT(takeHeard(), ElementsAre("5"));
    // The probe asks for the bare url, without a version, and stores nothing.
    EXPECT_EQ(http.requests().back().url, "map.xx");
    EXPECT_FALSE(store.records.contains("map.xx"));

    cache().preLoadSource("map.xx");
    settle();
    // The file is stored by now, so neither call makes a request and the size is reported without
    // `settle`. The listener from `listen` is active too, so a completion event from pre-fetching
    // would show up in `heard`.
    cache().preLoadSource("map.xx");
    cache().getResSize("map.xx");
    EXPECT_THAT(heard, ElementsAre("5"));
    EXPECT_EQ(http.requests().size(), 2U);
}

TEST_F(LocalCache, NoUrlLeavesTheAppFolderOrTouchesAnotherRecord) {
    load("../app-work/notes.xml");
    EXPECT_THAT(heard, ElementsAre("failed ../app-work/notes.xml"));

    ConfigManager::getInstance().root = "http://host/";
    http.reply("http://host/", "x");
    load("http://host/a.dat");
    load("http://host/selvane_localCache");
    load("http://host/ice_data/Ostrel.dorsk.");
    EXPECT_FALSE(store.records.contains("ice_data/Ostrel.dorsk."));
    EXPECT_TRUE(store.records.contains("a.dat"));
    EXPECT_TRUE(store.records[CacheStore::LOCAL_CACHE].contains("cache/a.dat"));
}

TEST_F(LocalCache, APackageGetsTheSameSymbolSpaceDownloadedOrStored) {
    http.reply("assets/swf/rose.art", package(square(4, "name='petal'")));
    http.reply("assets/mapAssets/npc/7.art", package(square(4, "name='hat'")));
    // The first round downloads both packages and the second finds them in the store. Either way
    // the symbols of the first package are public and those of the npc package are not.
    for (int run = 0; run < 2; ++run) {
        load("assets/swf/rose.art");
        load("assets/mapAssets/npc/7.art");
        EXPECT_TRUE(SymbolSpace::getInstance().has("petal"));
        EXPECT_FALSE(SymbolSpace::getInstance().has("hat"));
        startAgain();
    }
}

TEST_F(LocalCache, APackageReadsItsEntriesFromTheStoreOnceItsFileIsThereAndHoldsItOtherwise) {
    http.reply(kRose, drawing(4));
    // Whether each read of the picture's entry, its size first and then its pixels, was a read of the store.
    const auto readsFromTheStore = [this] {
        // The counter is read on both sides of creating the bitmap, because its pixels are decoded
        // only when first asked for. Pixel (3, 1) is the last one of the 4 by 2 picture.
        const int before = store.partsRead;
        const Ref<BitmapData> dot = SymbolSpace::getInstance().createBitmapData("dot");
        const int sized = store.partsRead;
        EXPECT_EQ(dot->width(), 4);
        EXPECT_EQ(dot->getPixel32(3, 1), 0xFF336699U);
        return std::pair(sized > before, store.partsRead > sized);
    };
    load(kRose);
    EXPECT_EQ(readsFromTheStore(), std::pair(true, true)) << "downloaded";
    startAgain();
    load(kRose);
    EXPECT_EQ(readsFromTheStore(), std::pair(true, true)) << "stored";

    startAgain();
    // With the old record gone and a store that accepts nothing, the package has to keep the file
    // in memory: it still loads, and no read reaches the store.
    store.records.clear();
    store.isFull = true;
    load(kRose);
    EXPECT_EQ(readsFromTheStore(), std::pair(false, false)) << "a store that keeps nothing";
    EXPECT_THAT(heard, ElementsAre("ok " + kRose));
}

TEST_F(LocalCache, AnOpenPackageKeepsItsOwnFileWhenTheCacheReplacesItAndFailsItsEntriesWhenTheStoreLosesIt) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"forgotten", [this] { cache().clearURL(kRose); }},
        {"all forgotten", [this] { cache().gc(); }},
        {"stale", [this] { store.records[kRose]["version"] = std::string("old"); }},
    };
    // Each round opens a package, makes the cache replace its file and reads from the old package
    // again. In the stale case the replacement happens during the second `load`, not in `forget`.
    for (const auto& [way, forget] : ways) {
        store.records.clear();
        startAgain();
        http.reply(kRose, drawing(4));
        load(kRose);
        const Ref<ArtPackage> open = SymbolSpace::getInstance().packageOf("dot");
        ASSERT_TRUE(open);

        forget();
        http.reply(kRose, drawing(6, "wide"));
        load(kRose);
        ASSERT_EQ(std::get<Bytes>(store.records[kRose]["byte"]), drawing(6, "wide")) << way;
        const int before = store.partsRead;
        // The old package still gives the picture 4 wide although the record now holds the one 6
        // wide. It took over its whole file before the record changed, hence no read of the store.
        EXPECT_EQ(open->read("a.png"), picture(4, 2)) << way;
        EXPECT_EQ(store.partsRead, before) << way << ": held whole now";
    }

    const Ref<ArtPackage> wide = SymbolSpace::getInstance().packageOf("wide");
    EXPECT_EQ(wide->read("a.png"), picture(6, 2));
    const StoredRecord record = store.records.at(kRose);
    // A missing record only fails the read, and the same bytes put back make it work again. Once
    // the package has seen other bytes under its url it gives up for good, even when the right
    // ones return.
    store.records.erase(kRose);
    EXPECT_THROW(wide->read("a.png"), FormatError) << "removed";
    store.records[kRose] = record;
    EXPECT_EQ(wide->read("a.png"), picture(6, 2)) << "back as it was";
    store.records[kRose]["byte"] = drawing(40);
    EXPECT_THROW(wide->read("a.png"), FormatError) << "another file";
    store.records[kRose] = record;
    EXPECT_THROW(wide->read("a.png"), FormatError) << "lost once another file was seen";
}

} // namespace
} // namespace korivan::test
