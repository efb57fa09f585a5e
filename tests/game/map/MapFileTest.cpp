/*
 * Builds map files in memory, as compressed AMF3 objects, and checks what MapFile makes of them
 * and how MapFileLoader fetches them. The decoding tests hand the bytes straight to decode(). The
 * loading tests set them as the reply for a scene's path and move the clock with advance() before
 * they look at the outcome. The loader reports through two events, LOADED with the map and FAILED
 * without a payload, and the tests count both.
 */
#include "game/map/MapFile.hpp"
#include "common/Amf3Writer.hpp"
#include "formats/Zlib.hpp"
#include "game/map/MapFileLoader.hpp"
#include "game/map/records.hpp"
#include "harness/ClientTest.hpp"
#include "harness/Heard.hpp"
#include "harness/hex.hpp"
#include "net/RecordCodec.hpp"

namespace korivan::test {
namespace {

// The alias is the class name written for the outer object. A file with a different one can be
// refused, which the loading tests use.
Bytes mapFileOf(Amf3Value::Members members, const std::string& alias = "vo.SceneInfoVo") {
    return zlib::compress(writeAmf3(Amf3Value::object(alias, std::move(members))));
}

// AMF3 has a double and an integer form for numbers; tileX is written in the first and ry in the
// second.
Amf3Value decoration(const char* path) {
    return Amf3Value::object("vo.ElementVo",
                             {{"type", "sceneEffect"}, {"bodyPath", path}, {"tileX", 2.0}, {"ry", -5}});
}

class MapFiles : public ClientTest {};

TEST_F(MapFiles, NumbersComeInEitherFormAndMissingMembersKeepTheirDefaults) {
    const auto map = MapFile::decode(mapFileOf({
        {"id", "101"},
        {"width", 3000},
        {"type", 2.0},
        {"maskData", Amf3Value::array({Amf3Value::array({0, 1.0, Amf3Value()}), Amf3Value::null()})},
        {"elementList", Amf3Value::array({decoration("assets/mapAssets/effect/fall.sd"), Amf3Value::null()})},
    }));
    EXPECT_EQ(map->id, "101");
    EXPECT_EQ(map->type, 2);
    EXPECT_EQ(map->width, 3000);
    // Neither the height nor the start point is in the file, so these are the defaults.
    EXPECT_EQ(map->height, 700);
    EXPECT_EQ(map->startPoint, Point(200, 200));
    // A cell without a number becomes -1, and a null row becomes an empty one that keeps its
    // place. A null element is dropped from its list instead.
    EXPECT_EQ(map->maskData, (WalkGrid{{0, 1, -1}, {}}));
    ASSERT_EQ(map->elementList.size(), 1U);
    const ElementVo& element = map->elementList[0];
    EXPECT_TRUE(element.isDecoration());
    EXPECT_EQ(element.bodyPath, "assets/mapAssets/effect/fall.sd");
    EXPECT_EQ(element.tileX, 2);
    EXPECT_EQ(element.ry, -5);
}

TEST_F(MapFiles, AMapWithoutSizeIsMalformed) {
    for (const auto& [width, height] : {std::pair(-3000.0, 700.0), {3000.0, -1.0}, {0.0, 700.0}}) {
        EXPECT_THROW(MapFile::decode(mapFileOf({{"width", width}, {"height", height}})), FormatError)
            << width << " x " << height;
    }
}

TEST_F(MapFiles, ADecorationCannotNameAFileOutsideTheResourceRoot) {
    for (const char* path : {"../a.sd", "assets/../../a.sd", "/etc/a.sd", "//host/a.sd", "http://host/a.sd",
                             "assets\\a.sd", "%2e%2e/a.sd"}) {
        const auto map = MapFile::decode(mapFileOf({{"elementList", Amf3Value::array({decoration(path)})}}));
        // Only the path is emptied: the file still decodes and the element stays in the list.
        EXPECT_EQ(map->elementList.at(0).bodyPath, "") << path;
    }
}

TEST_F(MapFiles, ScenesShareFolders) {
    const std::map<int, std::vector<int>> scenesOfFolder{{100, {100, 110, 111}},
                                                         {101, {190, 191}},
                                                         {200, {250, 280}},
                                                         {201, {251, 281}},
                                                         {524, {525, 526, 528, 530}},
                                                         {120, {122, 123, 124, 126}},
                                                         {998, {999}},
                                                         {310, {340}},
                                                         {918, {940}},
                                                         {103, {720}},
                                                         {600, {650, 700}},
                                                         {1001, {1002, 1030}},
                                                         {1046, {1047, 1115}}};
    for (const auto& [folder, scenes] : scenesOfFolder) {
        for (const int scene : scenes) {
            EXPECT_EQ(MapFile::folderIdOf(scene), folder);
        }
    }
    // These ids lie between or just after listed ones, as 121 and 125 do around 122 to 124, so
    // folders given by whole ranges would fail here.
    for (const int scene : {121, 125, 527, 529, 1031, 1116}) {
        EXPECT_EQ(MapFile::folderIdOf(scene), scene);
    }
}

TEST_F(MapFiles, TheWorldGraphKeepsTheLastEntryOfAScene) {
    const auto reply = mappingObject<SCMD12080>(
        hex("0003  00000064 0001 00000065  00000065 0000  00000064 0002 000000C8 00000065"));
    // The later links of scene 100 replace the earlier ones instead of joining them, and they keep
    // the order they were sent in.
    EXPECT_EQ(sceneLinksOf(reply), (SceneLinks{{100, {200, 101}}, {101, {}}}));
}

class MapLoading : public ClientTest {
protected:
    // The loader has to be declared before the two listeners, since members are built in that
    // order and both listeners need it.
    Ref<MapFileLoader> loader = make<MapFileLoader>();
    Heard<Ref<SceneInfoVo>> loaded{*loader, MapFileLoader::LOADED};
    Heard<NoPayload> failed{*loader, MapFileLoader::FAILED};
};

TEST_F(MapLoading, ADamagedFileIsFetchedAgain) {
    int answers = 0;
    http.on("scene/77/map.xx", [&](const HttpRequest&) {
        // Only the first answer is junk, so the second request brings the map and no failure is
        // reported.
        return HttpResponse{.status = 200,
                            .body = ++answers == 1 ? toBytes("junk") : mapFileOf({{"id", "77"}})};
    });
    loader->load(77);
    advance(1000);
    EXPECT_EQ(answers, 2);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.last()->id, "77");
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(MapLoading, AFileThatNeverDecodesOrNeverArrivesIsReportedOnce) {
    http.reply("scene/77/map.xx", "junk");
    // This file unpacks without trouble; it is the alias that does not fit.
    http.reply("scene/78/map.xx", mapFileOf({}, "point"));
    http.fail("scene/79/map.xx", 404);
    // Nothing could be drawn or walked on.
    http.reply("scene/80/map.xx", mapFileOf({{"width", -3000}}));
    http.reply("scene/81/map.xx", mapFileOf({{"height", 0}}));
    for (const int id : {77, 78, 79, 80, 81}) {
        loader->load(id);
        advance(5000);
        // take() also empties the list, so each id is counted by itself.
        EXPECT_EQ(failed.take().size(), 1U) << id;
    }
    // Read again from the app folder, a file stays as it is there: it is read afresh only once.
    EXPECT_EQ(std::ssize(http.requests("scene/77/map.xx")), 2);
    EXPECT_EQ(loaded.count(), 0);
}

TEST_F(MapLoading, TheMapOfASceneLeftMeanwhileIsNotHandedOn) {
    http.reply("scene/77/map.xx", mapFileOf({{"id", "77"}}));
    http.reply("scene/78/map.xx", mapFileOf({{"id", "78"}}));
    loader->load(77);
    // The clock has not moved since the first load, so scene 77 is still awaited when 78 takes its
    // place.
    loader->load(78);
    advance(1000);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.last()->id, "78");
}

} // namespace
} // namespace korivan::test
