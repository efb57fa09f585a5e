/*
 * Turns the compressed item file into a map from item id to template. readGoodsCatalogue inflates
 * and parses the file, then passes the entries of the template class to one TemplateReader, which
 * copies their members into GoodsBasic objects. The table in numberFields decides which members
 * are numbers, both for the reader and for isGoodsNumberField.
 */
#include "game/items/GoodsCatalogue.hpp"

#include "formats/Amf3.hpp"
#include "formats/Zlib.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

namespace {

using NumberFields = std::unordered_map<std::string_view, int GoodsBasic::*>;

// Ties the member names in the file to the int fields of a template. The table is built on the
// first call and shared from then on; its keys are views of string literals, which last as long as
// the program. A number field that is not listed here keeps its default.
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

/// Where each member of a template goes. Templates share their class, so their members come in one
/// order, and a name is looked up only when it differs from the one in its place before.
class TemplateReader {
public:
    Ref<GoodsBasic> read(const Amf3Value& object) {
        auto basic = make<GoodsBasic>();
        const Amf3Value::Members& members = object.members();
        // The list only grows, so a template with fewer members leaves the later places as they
        // were for the next one.
        if (places_.size() < members.size()) {
            places_.resize(members.size());
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto& [name, value] = members[i];
            Place& place = places_[i];
            // A new place has an empty name, so the first template looks its members up. If
            // goods_id came first there and comes first again, place 0 is used as it stands.
            if (place.name != name) {
                place = placeOf(name);
            }
            // A name that is neither in the table nor one of the three texts leaves both pointers
            // null, and its value is dropped.
            if (place.number != nullptr) {
                (*basic).*(place.number) = value.toInt();
            } else if (place.text != nullptr) {
                (*basic).*(place.text) = value.toString();
            }
        }
        return basic;
    }

private:
    struct Place {
        std::string name;
        int GoodsBasic::* number = nullptr;
        std::string GoodsBasic::* text = nullptr;
    };

    static Place placeOf(const std::string& name) {
        Place place{.name = name};
        if (const auto field = numberFields().find(name); field != numberFields().end()) {
            place.number = field->second;
        } else if (name == "goods_name") {
            place.text = &GoodsBasic::goods_name;
        } else if (name == "intro") {
            place.text = &GoodsBasic::intro;
        } else if (name == "other_data") {
            place.text = &GoodsBasic::other_data;
        }
        return place;
    }

    std::vector<Place> places_;
};

} // namespace

bool isGoodsNumberField(std::string_view name) {
    return numberFields().contains(name);
}

GoodsCatalogue readGoodsCatalogue(ByteView file) {
    // Held by value, as the parsed root is a temporary that ends with this statement.
    const Amf3Value::Entries entries = Amf3Value::parse(zlib::uncompress(file)).entries();
    GoodsCatalogue catalogue;
    catalogue.reserve(entries.size());
    // One reader serves the whole file, since its places save lookups only when they are carried
    // from template to template.
    TemplateReader reader;
    for (const auto& [key, value] : entries) {
        if (value.alias() == kGoodsBasicAlias) {
            // The map's key is that of the entry, not the goods_id member. When a key comes twice,
            // the later template stays.
            catalogue[key.toInt()] = reader.read(value);
        }
    }
    return catalogue;
}

} // namespace korivan
