// "*.catalogue.xml": the item catalogue, packed as a zlib stream of AMF3 templates by id.
#include <fmt/format.h>

#include <map>

#include "base/number.hpp"
#include "common/Amf3Writer.hpp"
#include "formats/Xml.hpp"
#include "formats/Zlib.hpp"
#include "game/items/GoodsCatalogue.hpp"
#include "packer/Converter.hpp"
#include "packer/PackError.hpp"

namespace korivan::packer {
namespace {

constexpr std::string_view kEnding = ".catalogue.xml";

Amf3Value valueOf(const std::string& field, const std::string& text) {
    if (field == "goods_name" || field == "intro" || field == "other_data") {
        return text;
    }
    if (!isGoodsNumberField(field) || !number::tryParse(text)) {
        throw PackError(fmt::format("a template cannot have {}=\"{}\"", field, text));
    }
    return number::parseInt(text);
}

Amf3Value templateOf(const Xml& good) {
    std::map<std::string, Amf3Value> fields;
    for (const Xml& element : {good.parent(), good}) {
        for (const auto& [field, text] : element.attributes()) {
            fields[field] = valueOf(field, text);
        }
    }
    return Amf3Value::object(kGoodsBasicAlias, {fields.begin(), fields.end()});
}

void convert(Job& job) {
    std::map<int, Amf3Value> templates;
    for (const Xml& good : Xml::parse(job.readText(job.source())).select("kind/good")) {
        const int typeId = good.attrInt("goods_id");
        if (!templates.emplace(typeId, templateOf(good)).second) {
            throw PackError(fmt::format("two goods have the id {}", typeId));
        }
    }
    const Amf3Value catalogue = Amf3Value::dictionary({templates.begin(), templates.end()});
    job.write(job.nameWithout(kEnding) + ".xmlbak", zlib::compress(writeAmf3(catalogue)));
}

const Converter kCatalogues{kEnding, convert};

} // namespace
} // namespace korivan::packer
