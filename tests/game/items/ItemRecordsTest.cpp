/*
 * Checks item data where it changes form: records packed into bytes, a received record turned into
 * a detail, and a compressed catalogue read into templates keyed by type id. Exact bytes and sizes
 * are compared, so a member that is moved or given another width fails here. The last test looks
 * up names and colours by number and needs no record.
 */
#include "formats/Zlib.hpp"
#include "game/bag/records.hpp"
#include "game/items/GoodsCatalogue.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/items/GoodsSortList.hpp"
#include "game/items/GoodsTables.hpp"
#include "harness/hex.hpp"
#include "net/RecordCodec.hpp"

#include <cmath>
#include <gmock/gmock.h>

namespace korivan::test {
namespace {

TEST(ItemRecords, TravelInTheOrderOfTheirNames) {
    // The seven members take 4, 4, 2, 2, 1, 1 and 4 bytes, so the distinct values also reveal two
    // members that have changed places.
    EXPECT_EQ(packageData(SCMDGoodsList{1, 2, 3, 4, 5, 6, 7}),
              hex("00000001 00000002 0003 0004 05 06 00000007"));
    EXPECT_EQ(packageData(AttachMagicProp{{1, 2}, 3}), hex("0001 0002 03"));
    EXPECT_EQ(packageData(SCMD15142Node{1, 2}), hex("01 00000002"));
    EXPECT_EQ(packageData(SCMD15010{1, 2, 3, 4, 5, 6, 7, 8}),
              hex("0001 0002 00000003 00000004 00000005 00000006 0007 0008 0000"));
    EXPECT_EQ(packageData(SCMD15000{}).size(), 126U);
    // One property in the list adds 144 - 126 = 18 bytes.
    EXPECT_EQ(packageData(SCMD15000{.zl_propety = {{}}}).size(), 144U);
}

TEST(ItemRecords, ADetailReadsItsSpiritPowersAndNoPhantomProperty) {
    // The powers arrive as text: v0 keeps its fraction, v1 is cut from 12.5 to 12, and text that
    // is no number becomes NaN.
    const auto detail =
        make<GoodsDynamic>(SCMD15000{.v0_lingli = "12.5", .v1_needLingli = "12.5", .v2_maxLingli = "x"});
    EXPECT_EQ(detail->v0_lingli, 12.5);
    EXPECT_EQ(detail->v1_needLingli, 12);
    EXPECT_TRUE(std::isnan(detail->v2_maxLingli));

    // The data ends after two numbers; what is absent reads as zero or as an empty list.
    const auto shortDetail = make<GoodsDynamic>(mappingObject<SCMD15000>(hex("00000001 00000002")));
    EXPECT_EQ(shortDetail->v0_lingli, 0);
    EXPECT_TRUE(shortDetail->zl_propety.empty());
}

TEST(ItemRecords, TheCatalogueIsAnyKeyedCollectionOfTemplates) {
    const std::string basic = "0A 33 15 476F6F64734261736963" // a "GoodsBasic" of three sealed members:
                              "05 6870 15 676F6F64735F6E616D65 03 78" // hp, goods_name and an unknown one
                              "04 8148 06 07 E58991 04 01";
    // An object with the text key "7" and a stray member, and a dictionary with the integer key 7.
    for (const std::string& collection :
         {"0A 0B 01 03 37" + basic + "03 38 04 05 01", "11 03 00 04 07" + basic}) {
        // Either form must give one entry under the integer 7. Members the reader does not know
        // are dropped, and level, absent from the data, stays 0.
        const GoodsCatalogue catalogue = readGoodsCatalogue(zlib::compress(hex(collection)));
        ASSERT_EQ(catalogue.size(), 1U);
        EXPECT_EQ(catalogue.at(7)->hp, 200);
        EXPECT_EQ(catalogue.at(7)->goods_name, "剑");
        EXPECT_EQ(catalogue.at(7)->level, 0);
    }
    EXPECT_THROW(readGoodsCatalogue(hex("0102")), FormatError);
}

TEST(ItemKinds, AreNamedByTypeAndForEquipmentBySubtype) {
    const struct {
        int type, subtype;
        const char* name;
    } cases[] = {{10, 20, "戒指类"}, {10, 23, "戒指类"}, {10, 9, "神弓类"}, {10, 27, "挂饰时装"}, {10, 8, ""},
                 {10, 28, ""},       {15, 7, "宝石类"},  {83, 0, "法宝类"}, {99, 0, "无类别"}};
    // An unknown subtype of type 10 gives an empty name, while the unknown type 99 gets a name of
    // its own.
    for (const auto& each : cases) {
        EXPECT_EQ(GoodsSortList::getSort(each.type, each.subtype), each.name)
            << each.type << "/" << each.subtype;
    }
    EXPECT_EQ(GoodsTables::qualityColor(2), "#00ffff");
    EXPECT_EQ(GoodsTables::qualityColor(3), "#F8EF38");
    EXPECT_EQ(GoodsTables::jobName(0), "任何职业");
    EXPECT_EQ(GoodsTables::elementName(3), "雷系弓");
    EXPECT_EQ(GoodsTables::elementName(0), "") << "a weapon for any career has no element";
}

} // namespace
} // namespace korivan::test
