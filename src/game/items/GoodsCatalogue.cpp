#include "game/items/GoodsCatalogue.hpp"

#include "formats/Amf3.hpp"
#include "formats/Zlib.hpp"

#include <string_view>

namespace korivan {

namespace {

using NumberFields = std::unordered_map<std::string_view, int GoodsBasic::*>;

const NumberFields& numberFields() {
    static const NumberFields fields{
        {"goods_id", &GoodsBasic::goods_id},
        {"bind", &GoodsBasic::bind},
        {"trade", &GoodsBasic::trade},
        {"sell", &GoodsBasic::sell},
        {"isdrop", &GoodsBasic::isdrop},
        {"type", &GoodsBasic::type},
        {"subtype", &GoodsBasic::subtype},
        {"equip_type", &GoodsBasic::equip_type},
        {"price_type", &GoodsBasic::price_type},
        {"price", &GoodsBasic::price},
        {"sell_price", &GoodsBasic::sell_price},
        {"career", &GoodsBasic::career},
        {"level", &GoodsBasic::level},
        {"sex", &GoodsBasic::sex},
        {"color", &GoodsBasic::color},
        {"step", &GoodsBasic::step},
        {"vitality", &GoodsBasic::vitality},
        {"spirit", &GoodsBasic::spirit},
        {"forza", &GoodsBasic::forza},
        {"agile", &GoodsBasic::agile},
        {"wit", &GoodsBasic::wit},
        {"physique", &GoodsBasic::physique},
        {"physique_limit", &GoodsBasic::physique_limit},
        {"hp", &GoodsBasic::hp},
        {"mp", &GoodsBasic::mp},
        {"min_attack", &GoodsBasic::min_attack},
        {"max_attack", &GoodsBasic::max_attack},
        {"def", &GoodsBasic::def},
        {"hit", &GoodsBasic::hit},
        {"dodge", &GoodsBasic::dodge},
        {"crit", &GoodsBasic::crit},
        {"speed", &GoodsBasic::speed},
        {"anti_wind", &GoodsBasic::anti_wind},
        {"anti_fire", &GoodsBasic::anti_fire},
        {"anti_water", &GoodsBasic::anti_water},
        {"anti_thunder", &GoodsBasic::anti_thunder},
        {"attrition", &GoodsBasic::attrition},
        {"suit_id", &GoodsBasic::suit_id},
        {"max_hole", &GoodsBasic::max_hole},
        {"max_quality", &GoodsBasic::max_quality},
        {"expire_time", &GoodsBasic::expire_time},
    };
    return fields;
}

Ref<GoodsBasic> readTemplate(const Amf3Value& object) {
    const NumberFields& numbers = numberFields();
    auto basic = make<GoodsBasic>();
    for (const auto& [name, value] : object.members()) {
        if (const auto field = numbers.find(name); field != numbers.end()) {
            (*basic).*(field->second) = value.toInt();
        } else if (name == "goods_name") {
            basic->goods_name = value.toString();
        } else if (name == "intro") {
            basic->intro = value.toString();
        } else if (name == "other_data") {
            basic->other_data = value.toString();
        }
    }
    return basic;
}

} // namespace

bool isGoodsNumberField(std::string_view name) {
    return numberFields().contains(name);
}

GoodsCatalogue readGoodsCatalogue(ByteView file) {
    const Amf3Value::Entries entries = Amf3Value::parse(zlib::uncompress(file)).entries();
    GoodsCatalogue catalogue;
    catalogue.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        if (value.alias() == kGoodsBasicAlias) {
            catalogue[key.toInt()] = readTemplate(value);
        }
    }
    return catalogue;
}

} // namespace korivan
