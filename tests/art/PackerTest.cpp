/*
 * Tests the command line packer from outside: a test writes art and sample sources into a
 * temporary project, runs korivan-pack on it and reads the results under app with the client's own
 * decoders. The project stays between the runs of one test, so a later run meets the earlier
 * output, which shows what is kept, redrawn or removed. The packer's error output goes to a log
 * that each run replaces.
 */
#include "display/BitmapData.hpp"
#include "display/art/ArtPackage.hpp"
#include "display/art/SymbolSpace.hpp"
#include "formats/Zlib.hpp"
#include "game/map/MapFile.hpp"
#include "harness/ClientTest.hpp"
#include "harness/paths.hpp"
#include "platform/AppFolder.hpp"
#include "resources/LoadedContent.hpp"
#include "resources/MovieClipData.hpp"

#include <fmt/format.h>

#include <cstdlib>

namespace korivan::test {
namespace {

using testing::HasSubstr;

/// Runs the real packer on a small project of the test's own.
class AssetPacker : public ClientTest {
public:
    bool pack() {
        const std::string command =
            fmt::format("'{0}/bin/korivan-pack' build '{1}' '{1}/app' --strict 2>'{1}/log'",
                        buildFolder().string(), project_.path().string());
        return std::system(command.c_str()) == 0; // NOLINT: the paths are the test's own
    }

    // A missing file reads as empty, so tests can use empty() to check that an output is gone.
    Bytes file(std::string_view name) const {
        return AppFolder(project_.path()).read(name).value_or(Bytes());
    }
    std::string log() const { return std::string(asText(file("log"))); }

    // Reads main.art anew at each call, so the result is what the last pack() left there.
    Ref<SymbolSpace> symbols() const {
        auto space = make<SymbolSpace>(nullptr);
        space->add(make<ArtPackage>(file("app/main.art")));
        return space;
    }

    TempFolder project_;
};

TEST_F(AssetPacker, TemplatesAndLoopsExpandAndADrawingTakesOverItsDeclaration) {
    project_.write("art/declared.xml", "<art><undrawn>tile2 later</undrawn></art>");
    project_.write("art/theme/templates.xml",
                   R"(<t><let red="#f00"/><template id="tile" w="4" h="{w * 2}" color="{red}">
        <picture name="{name}" x="{x}" w="{w}" h="{h}"><rect width="{w}" height="{h}" fill="{color}"/><content/></picture>
        </template></t>)");
    // Round 1 gives a tile of 20 by 40 and round 2 one of 40 by 80, as h defaults to twice w. Only
    // round 2 places a second tile inside, at x 8 with the default size 4 by 8, so pixel (9, 1) is
    // dark red there and plain red in tile1.
    project_.write("art/bag/tiles.xml",
                   R"(<art><for var="n word" in="1 甲|2 乙"><tile name="tile{n}" w="{20 * n}">
        <tile if="n == 2" x="8" color="{dark(red, .5)}"/><words text="{word}" x="10" y="30"/></tile></for></art>)");
    ASSERT_TRUE(pack()) << log();
    const auto second = symbols()->createBitmapData("tile2");
    EXPECT_EQ(second->rect(), Rect(0, 0, 40, 80));
    EXPECT_EQ(second->getPixel32(9, 1), 0xFF800000);
    EXPECT_EQ(second->words(), "乙");
    EXPECT_EQ(symbols()->createBitmapData("tile1")->getPixel32(9, 1), 0xFFFF0000);
    EXPECT_EQ(symbols()->kindOf("later"), SymbolKind::Undrawn);
}

TEST_F(AssetPacker, MistakesAreNamedWithTheirPlace) {
    project_.write("art/a.xml", "<art><picture name='first' w='1' h='1'/></art>");
    const std::pair<const char*, const char*> cases[] = {
        {"<picture name='p' w='{wide}' h='1'/>", "art/b.xml:2: unknown name 'wide'"},
        {"<template id='t'/><t size='1'/>", "<t> has no parameter 'size'"},
        {"<template id='t'><t/></template><t/>", "uses itself without end"},
        {"<picture name='p' w='1' h='1'><image/></picture>", "<image> cannot be drawn"},
        {"<alias name='p' of='nowhere'/>", "unknown symbol nowhere"},
        {"<picture name='first' w='1' h='1'/>", "first is drawn in art/a.xml and again in art/b.xml"},
    };
    for (const auto& [symbol, message] : cases) {
        project_.write("art/b.xml", fmt::format("<art>\n{}</art>", symbol));
        EXPECT_FALSE(pack());
        EXPECT_THAT(log(), HasSubstr(message));
    }
}

TEST_F(AssetPacker, SamplesAreConvertedOnceAndRemovedWithTheirSource) {
    const auto copied = project_.write("sample/assets/plain.dat", "as it is");
    project_.write("sample/assets/templates.xml", "<t><let side='3'/></t>");
    // A leading slash puts the output at the top of app; a plain name keeps the source's folder,
    // as app/assets/a.sd.
    project_.write("sample/assets/some.draw.xml", R"(<files><file name="/top.jpg" w="{side}" h="2"/>
        <file name="a.sd"><picture/><picture x="98" w="1" h="1"><rect width="1" height="1" fill="#0f0"/></picture></file>
        </files>)");
    ASSERT_TRUE(pack()) << log();
    EXPECT_EQ(asText(file("app/assets/plain.dat")), "as it is");
    const auto frames = MovieClipData::fromFrameRecords(zlib::uncompress(file("app/assets/a.sd")));
    ASSERT_NE(frames->frame(2), nullptr);
    EXPECT_EQ(frames->frame(2)->rx, 2);
    EXPECT_EQ(frames->frame(2)->bitmapData->getPixel32(0, 0), 0xFF00FF00);

    // The marker shows whether top.jpg is written again: its sources are unchanged, so the next
    // run must leave it.
    project_.write("app/top.jpg", "left alone");
    std::filesystem::remove(copied);
    ASSERT_TRUE(pack());
    EXPECT_EQ(asText(file("app/top.jpg")), "left alone");
    EXPECT_TRUE(file("app/assets/plain.dat").empty());

    // Only the templates change here, yet the picture that uses side is redrawn, 5 wide instead of
    // 3.
    project_.write("sample/assets/templates.xml", "<t><let side='5'/></t>");
    ASSERT_TRUE(pack());
    EXPECT_EQ(BitmapData::decode(file("app/top.jpg"))->width(), 5);
}

TEST_F(AssetPacker, AMapsGridAndPictureAgreeAndAGridOfTheWrongSizeIsRefused) {
    const auto writeMap = [&](int width) {
        project_.write("sample/7/a.map.xml",
                       fmt::format(R"(<map id="7" w="{}" h="90"><grid>..~~ ..~~ T.~~</grid>
            <ground color="#0f0"/><ground signs="~" blocked="true" color="#00f"/>
            <prop signs="T"><picture x="-9" y="-45" w="18" h="45"><rect width="18" height="45"/></picture></prop>
            <piece x="3" y="0" floor="true"><picture w="1" h="1"/></piece></map>)",
                                   width));
    };
    writeMap(240);
    ASSERT_TRUE(pack()) << log();
    // Tiles are 60 by 30. The floor piece opens the blocked tile (3, 0); T blocks its own tile (0,
    // 2), and its picture, 45 high, reaches over the one above, marked 2.
    EXPECT_EQ(MapFile::decode(file("app/7/map.xx"))->maskData,
              (WalkGrid{{0, 0, 1, 0}, {2, 0, 1, 1}, {1, 0, 1, 1}}));
    const auto picture = BitmapData::decode(file("app/7/frontBG0.jpg"));
    // JPEG is lossy, so blue is compared with limits: (90, 45) lies on the green tile (1, 1),
    // (150, 45) on the blue tile (2, 1).
    EXPECT_LT(picture->getPixel32(90, 45) & 0xFF, 0x20U);
    EXPECT_GT(picture->getPixel32(150, 45) & 0xFF, 0x80U);

    writeMap(300);
    EXPECT_FALSE(pack());
    // A width of 300 needs 300 / 60 = 5 signs a row, but the grid still has 4.
    EXPECT_THAT(log(), HasSubstr("3 rows of 5 signs"));
}

TEST_F(AssetPacker, AFiguresLayerIsHiddenWhereTheBodyCoversIt) {
    project_.write("sample/a.figures.xml", R"(<figures><figure name="held.art" layer="held" pitch="0">
        <ball size="20"/><joint layer="held"><ball at="0 0 30" size="4"/></joint>
        <poses first="1 2 3 4 5"><pose/></poses></figure></figures>)");
    ASSERT_TRUE(pack()) << log();
    const auto frames = MovieClipData::lazilyFromClip(decodeContent("held.art", file("app/held.art")).clip);
    // The body of size 20 is not in this layer's picture, only 10 by 10, but it still hides the
    // layer: in frame 5 it covers the small ball and no picture is left.
    EXPECT_EQ(frames->frame(1)->bitmapData->rect(), Rect(0, 0, 10, 10));
    EXPECT_GT(frames->frame(3)->rx, 25) << "in front is to the left";
    EXPECT_EQ(frames->frame(5), nullptr);
}

} // namespace
} // namespace korivan::test
