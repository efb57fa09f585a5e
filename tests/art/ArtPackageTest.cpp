/*
 * Checks how the manifests of art packages become symbols that a SymbolSpace finds by name and
 * turns into display objects, bitmaps or sounds. Two tests go through the names that the app
 * declares and draws; the others pack a small manifest, add it to the shared space or one of their
 * own, and measure what comes out. A name keeps its first drawing, so tests that reuse a name such
 * as sketch need a space without each other's symbols.
 */
#include "display/art/ArtPackage.hpp"
#include "display/Bitmap.hpp"
#include "display/MovieClip.hpp"
#include "display/SimpleButton.hpp"
#include "display/art/SymbolSpace.hpp"
#include "display/text/TextField.hpp"
#include "harness/paths.hpp"
#include "resources/ResourceTest.hpp"

#include "base/text.hpp"
#include "platform/AppFolder.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

class ArtPackages : public ResourceTest {
public:
    static SymbolSpace& symbols() { return SymbolSpace::getInstance(); }
    static void load(std::string_view manifest) { symbols().add(make<ArtPackage>(package(manifest))); }
    static Ref<MovieClip> clip(std::string_view name) {
        return symbols().createDisplayObject(name).as<MovieClip>();
    }
};

TEST_F(ArtPackages, EveryDeclaredSymbolResolvesFromStartUp) {
    std::set<std::string> declared;
    const Xml manifest = Xml::parse(ByteView(AppFolder(sourceFolder()).read("art/ClassDefine.xml").value()));
    for (const Xml& group : manifest.children()) {
        const auto names = text::split(text::replaceAll(group.text(), "\n", " "), " ");
        declared.insert(names.begin(), names.end());
    }
    // Neighbouring separators can leave an empty name, which would add one to the count and fail
    // the lookup below.
    declared.erase("");
    EXPECT_EQ(declared.size(), 1582U);
    for (const std::string& name : declared) {
        EXPECT_TRUE(symbols().has(name)) << name;
    }
    EXPECT_FALSE(symbols().has("windowsbg") || symbols().has("sd") || symbols().has("sd1 sd2") ||
                 symbols().has(""));
}

TEST_F(ArtPackages, EveryDrawnSymbolCanBeCreated) {
    const auto builtIn = make<ArtPackage>(AppFolder(appFolder()).read("main.art").value());
    for (const std::string& name : builtIn->names("art/")) {
        // Sounds are checked by their data rather than as display objects: RIFF opens a WAV file.
        if (symbols().kindOf(name) == SymbolKind::Sound) {
            EXPECT_TRUE(asText(symbols().soundData(name).value()).starts_with("RIFF")) << name;
        } else {
            EXPECT_TRUE(symbols().createDisplayObject(name)) << name;
        }
    }
}

TEST_F(ArtPackages, ADeclaredSymbolIsDrawnByThePackageThatArrivesWithIt) {
    load("<undrawn>sketch</undrawn>");
    load(square(3, "name='sketch'"));
    load(square(5, "name='sketch'"));
    EXPECT_EQ(clip("sketch")->width(), 3) << "the first drawing holds";
    EXPECT_TRUE(symbols().undrawnUsed().empty());
}

TEST_F(ArtPackages, AnUndrawnSymbolGivesANeutralShapeAndIsReported) {
    load("<undrawn>sketch doodle</undrawn>");
    EXPECT_GT(clip("sketch")->width(), 0);
    // Creating a symbol is what reports it: doodle is declared too but never created, so it stays
    // off the list.
    EXPECT_THAT(symbols().undrawnUsed(), ElementsAre("sketch"));
    symbols().forgetUndrawnUsed();
}

TEST_F(ArtPackages, AContainerHoldsNamedChildrenOfEveryKind) {
    load(square(10, "name='tile' words='砖'") + "<alias name='brick' of='tile'/><container name='card'>" +
         "<place symbol='brick' name='back' x='5' w='100' h='40'/>" +
         "<text name='title' y='4' w='80' color='#f80' input='true'>标题</text>" +
         "<button name='ok' x='60'><up>" + square(20) + "</up></button></container>");
    const Ref<MovieClip> card = clip("card");
    // w and h stretch the 10 by 10 tile to 100 by 40, and the y left out counts as 0.
    EXPECT_EQ(card->child<MovieClip>("back")->getBounds(*card), Rect(5, 0, 100, 40));
    EXPECT_EQ(card->child<TextField>("title")->text(), "标题");
    // Each digit of the short form is doubled, #f80 to FF8800, and the alpha is opaque.
    EXPECT_EQ(card->child<TextField>("title")->textColor(), 0xFF8800U);
    EXPECT_TRUE(card->child<TextField>("title")->isEditable());
    EXPECT_EQ(card->child<SimpleButton>("ok")->width(), 20);
    EXPECT_FALSE(symbols().createBitmapData("card"));

    symbols().createBitmapData("brick")->fillRect({0, 0, 10, 10}, 0);
    EXPECT_EQ(symbols().createBitmapData("brick")->getPixel32(5, 5), 0xFFFF0000)
        << "instances are independent";
    EXPECT_EQ(symbols().createBitmapData("brick")->words(), "砖");
}

TEST_F(ArtPackages, AClipPlaysItsFramesUntilOneStopsIt) {
    load("<clip name='lamp'>" + square(1, "name='base'") +
         "<frame hold='2'/><frame label='lit' stop='true'>" + square(9) +
         "</frame><frame/></clip><clip name='still' play='false'><frame/><frame/></clip>");
    const Ref<MovieClip> lamp = clip("lamp");
    const Ref<MovieClip> still = clip("still");
    // base stands outside the frames and adds none: two held frames, lit and the empty last one
    // make 4.
    EXPECT_EQ(lamp->totalFrames(), 4);
    advanceFrames(5);
    EXPECT_EQ(lamp->currentFrame(), lamp->frameOf("lit"));
    EXPECT_EQ(lamp->width(), 9);
    EXPECT_TRUE(lamp->getChildByName("base"));
    EXPECT_EQ(still->currentFrame(), 1);
}

TEST_F(ArtPackages, ANameKeepsItsFirstDefinitionInEverySpace) {
    load(square(1, "name='dot'"));
    load(square(2, "name='dot'") + square(2, "name='spot'"));
    // The space given here takes precedence: its dot, 1 wide, wins over the 3 wide one added
    // below.
    const auto separate = make<SymbolSpace>(&symbols());
    separate->add(make<ArtPackage>(package(square(3, "name='dot'") + square(3, "name='own'"))));
    EXPECT_EQ(clip("dot")->width(), 1);
    EXPECT_EQ(separate->createDisplayObject("dot")->width(), 1);
    EXPECT_TRUE(separate->has("own"));
    EXPECT_FALSE(symbols().has("own"));
}

TEST_F(ArtPackages, ANineSlicesCornersGrowWithItsWindowButNotWithItself) {
    load(
        R"(<picture name="edged" grid="4 4 4 4"><![CDATA[<svg width="12" height="12">)"
        R"(<rect width="12" height="12" fill="#f00"/><rect x="4" y="4" width="4" height="4" fill="#00f"/></svg>]]></picture>)");
    const auto window = make<Sprite>();
    const Ref<MovieClip> skin = clip("edged");
    window->addChild(skin);
    skin->setWidth(50);
    skin->setHeight(30);
    const auto shot = make<BitmapData>(100, 60, false, 0);
    shot->draw(*window, Matrix::scaling(2, 2));
    // The 4 unit border keeps its size at width 50 and becomes 8 pixels at scale 2, so x 7 is its
    // last red column and (8, 8) the first blue pixel. Corners stretched with the skin would be
    // over 16 units wide and make (8, 8) red.
    EXPECT_EQ(shot->getPixel(7, 30), 0xFF0000U);
    EXPECT_EQ(shot->getPixel(8, 8), 0x0000FFU);
}

TEST_F(ArtPackages, DamagedPackagesGiveAnErrorNeverAHang) {
    EXPECT_THROW(make<ArtPackage>(toBytes("no zip")), FormatError);
    EXPECT_THROW(make<ArtPackage>(ZipArchive::pack({{"other.xml", toBytes("<art/>")}})), FormatError);
    EXPECT_THROW(make<ArtPackage>(package("<unclosed>")), FormatError);

    std::string doubling = square(1, "name='n0'");
    // Each container places the one before it twice, so x would hold 2^30 squares, over a billion,
    // from a short manifest.
    for (int i = 1; i <= 30; ++i) {
        doubling +=
            fmt::format("<container name='{0}'><place symbol='n{1}'/><place symbol='n{1}'/></container>",
                        i == 30 ? "x" : fmt::format("n{}", i), i - 1);
    }
    const std::string cases[] = {"<container name='x'><place symbol='x'/></container>",
                                 "<container name='x'><place symbol='nowhere'/></container>",
                                 "<alias name='x' of='x'/>",
                                 "<clip name='x'><frame hold='2000000000'/></clip>",
                                 "<picture name='x' src='missing.png'/>",
                                 "<picture name='x'>junk</picture>",
                                 "<part src='missing.xml'>x</part>",
                                 square(1'000'000, "name='x'"),
                                 doubling};
    for (const std::string& manifest : cases) {
        // Each case needs a new space, since x would otherwise keep its first definition. The
        // package is built and added outside the check, so the error has to come from creating x,
        // not from loading.
        const auto space = make<SymbolSpace>(nullptr);
        space->add(make<ArtPackage>(package(manifest)));
        EXPECT_THROW(space->createDisplayObject("x"), FormatError) << manifest;
    }
}

} // namespace
} // namespace korivan::test
