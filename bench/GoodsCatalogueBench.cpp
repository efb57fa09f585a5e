/*
 * Measures how long a compressed item catalogue takes to become usable templates. A catalogue of
 * 5000 made-up entries is written as an AMF3 dictionary and compressed once, and the timed loop
 * then has the game's own reader decode those same bytes again and again.
 */
#include "common/Amf3Writer.hpp"
#include "formats/Zlib.hpp"
#include "game/items/GoodsCatalogue.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kTemplates = 5000;
constexpr const char* kNumberFields[] = {
    "bind",        "trade",        "sell",        "type",      "subtype",   "equip_type",
    "price_type",  "price",        "sell_price",  "career",    "level",     "vitality",
    "spirit",      "forza",        "agile",       "wit",       "def",       "hit",
    "dodge",       "crit",         "speed",       "attrition", "suit_id",   "max_hole",
    "max_quality", "color",        "expire_time", "hp",        "mp",        "physique_limit",
    "physique",    "max_attack",   "min_attack",  "isdrop",    "anti_wind", "anti_fire",
    "anti_water",  "anti_thunder", "sex",         "step"};

/// Every template has all its 44 fields, as in a real catalogue.
Bytes catalogueFile() {
    Amf3Value::Entries entries;
    for (int typeId = 10000; typeId < 10000 + kTemplates; ++typeId) {
        Amf3Value::Members members{{"goods_id", typeId},
                                   {"goods_name", fmt::format("流光宝剑{}", typeId)},
                                   {"intro", fmt::format("寒铁百炼而成，挥动时流光四溢，编号{}。", typeId)},
                                   {"other_data", ""}};
        // Each number field gets its own divisor, from 2 for the first to 41 for the fortieth, so
        // values vary between fields and templates. Template 10000 has 0 in "bind" (10000 % 2), 1
        // in "trade" (10000 % 3) and 37 in "step" (10000 % 41).
        int range = 2;
        for (const char* field : kNumberFields) {
            members.emplace_back(field, typeId % range++);
        }
        entries.emplace_back(typeId, Amf3Value::object(kGoodsBasicAlias, std::move(members)));
    }
    return zlib::compress(writeAmf3(Amf3Value::dictionary(std::move(entries))));
}

/// The budget is 30 ms.
void decodeItemCatalogue(benchmark::State& state) {
    // Built outside the loop, so writing and compressing are not timed.
    const Bytes file = catalogueFile();
    for ([[maybe_unused]] auto iteration : state) {
        // Type ids are distinct, so a complete result has exactly one entry for each template.
        if (readGoodsCatalogue(file).size() != kTemplates) {
            state.SkipWithError("templates are missing");
        }
    }
}
BENCHMARK(decodeItemCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korivan
