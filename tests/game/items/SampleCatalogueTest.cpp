/*
 * Checks the game's own data files against each other: every item id named in one of them must
 * exist in the item catalogue. The catalogue is unpacked first, then the ids are gathered from the
 * suits, from the advice on fighting strength and from the text of the world's files. No server or
 * view takes part, so a failure points to the data or to its readers.
 */
#include "formats/Xml.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/FightValueModel.hpp"
#include "harness/ClientTest.hpp"
#include "harness/paths.hpp"

#include <fstream>
#include <regex>

namespace korivan::test {
namespace {

// Reads the whole file in binary, as the catalogue is compressed. A file that cannot be opened
// gives empty bytes here, not an error.
Bytes packed(const std::string& name) {
    std::ifstream file(appFolder() / "assets/config" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

using SampleCatalogue = ClientTest;

TEST_F(SampleCatalogue, HoldsEveryItemThatTheOtherFilesName) {
    GoodsListManage& goods = GoodsListManage::getInstance();
    goods.setGoodsBasic(readGoodsCatalogue(packed("goods.xmlbak")));
    // One known item is read by its name first, so that a badly read catalogue fails before the
    // cross-checks.
    EXPECT_THAT(goods.getBasicProp(19002), testing::HasSubstr("飞星剑(4阶风系大剑)"));

    for (const Xml& element : Xml::parse(packed("suit.xml")).children("suit")) {
        const GoodsSuit suit = GoodsSuit::fromXml(element);
        for (const int piece : suit.suitArr()) {
            // The link must hold both ways: the suit lists the piece, and the piece's template
            // names the suit.
            EXPECT_EQ(goods.getBasicGood(piece)->suit_id, suit.suit_id) << piece;
        }
    }

    FightValueModel& model = FightValueModel::getInstance();
    model.setFightValueConfigureData(Xml::parse(packed("fightValue.xml")));
    for (const FightValueVO& group : model.fightValueConfigureArr()) {
        // The sections in the file must match in number the categories that the code knows for the
        // group.
        EXPECT_EQ(group.list.size(), FightValueModel::categoriesOfGroup(group.id).size());
        for (const FightValueSubVO& section : group.list) {
            for (const FightValueSubContentVO& way : section.list) {
                for (const int typeId : way.goodsArr) {
                    EXPECT_TRUE(goods.getBasicGood(typeId)) << typeId;
                }
            }
        }
    }
}

TEST_F(SampleCatalogue, HoldsEveryItemThatTheStandInsWorldGives) {
    const GoodsCatalogue catalogue = readGoodsCatalogue(packed("goods.xmlbak"));
    // The word boundary keeps out longer attribute names that merely end in goods. The raw string
    // needs its own delimiter because the pattern itself contains a bracket followed by a quote.
    const std::regex named(R"re(\bgoods="(\d+)")re");
    int namedIds = 0;
    // Visits the folder's direct entries only and does not descend into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(appFolder() / "standin")) {
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (auto found = std::sregex_iterator(text.begin(), text.end(), named);
             found != std::sregex_iterator(); ++found, ++namedIds) {
            EXPECT_TRUE(catalogue.contains(std::stoi((*found)[1]))) << (*found)[1] << " in " << entry.path();
        }
    }
    // Guards the loop itself: if the folder were empty or the attribute renamed, no id would be
    // checked and the test would pass for nothing.
    EXPECT_GT(namedIds, 50) << "the drops and the rewards of the world and its story";
}

} // namespace
} // namespace korivan::test
