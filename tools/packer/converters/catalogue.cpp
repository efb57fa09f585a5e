// "*.catalogue.xml": the item catalogue, packed as a zlib stream of AMF3 templates by id, and the items'
// icons.
#include <fmt/format.h>

#include <map>

#include "base/number.hpp"
#include "common/Amf3Writer.hpp"
#include "formats/Xml.hpp"
#include "formats/Zlib.hpp"
#include "game/items/GoodsCatalogue.hpp"
#include "packer/Converter.hpp"
#include "packer/PackError.hpp"
#include "packer/art/Expander.hpp"
#include "packer/art/Expression.hpp"
#include "packer/art/Raster.hpp"

namespace korivan::packer {
namespace {

constexpr std::string_view kEnding = ".catalogue.xml";
constexpr std::string_view kLook = "look";
constexpr std::string_view kPlainLook = "pouch #c89858";
/// The look of an item whose icons are made elsewhere.
constexpr std::string_view kNoLook = "none";
constexpr std::pair<std::string_view, int> kIconSizes[] = {{"goodsPic", 35}, {"mallPic", 55}};

// Turns one attribute into the value a template stores. Three named fields stay text; another
// field must be a known number field and also parse as a number, so a misspelt attribute or a bad
// number stops the conversion instead of reaching the catalogue.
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
    // The parent comes first, so the good's own attributes overwrite what its kind sets for the
    // whole group.
    for (const Xml& element : {good.parent(), good}) {
        for (const auto& [field, text] : element.attributes()) {
            // The look only steers the icons; valueOf would refuse a text such as the plain look.
            if (field != kLook) {
                fields[field] = valueOf(field, text);
            }
        }
    }
    return Amf3Value::object(kGoodsBasicAlias, {fields.begin(), fields.end()});
}

std::string inherited(const Xml& good, std::string_view attribute, std::string_view ifMissing) {
    const Xml owner = good.hasAttr(attribute) ? good : good.parent();
    return owner.hasAttr(attribute) ? owner.attr(attribute) : std::string(ifMissing);
}

/// The item's icons in the language of the drawings.
std::string iconsOf(const Xml& good) {
    std::vector<std::string> look = splitOn(inherited(good, kLook, kPlainLook), " ");
    // Pads a short look with empty words and drops surplus ones, so that three words can be read
    // below: the plain look gives pouch, #c89858 and an empty mark.
    look.resize(3);
    if (look[0] == kNoLook) {
        // Without markup drawIcons gets no file for this good, while its template is still packed.
        return {};
    }
    std::string markup;
    for (const auto& [folder, size] : kIconSizes) {
        markup += fmt::format(
            R"(<file name="/assets/icon/{}/{}.png"><goodsIcon size="{}" quality="{}" mark="{}">)"
            R"(<{}Look c="{}"/></goodsIcon></file>)",
            folder, good.attrInt("goods_id"), size, inherited(good, "color", "0"), look[2], look[0], look[1]);
    }
    return markup;
}

// Wraps the icons of the whole catalogue in one document, so the templates are imported once
// rather than per item.
void drawIcons(Job& job, const std::string& icons) {
    const auto files = expandMarkup(job, R"(<files><import file="sample/assets/icon/looks.templates.xml"/>)" +
                                             icons + "</files>");
    for (const pugi::xml_node file : files->document_element().children()) {
        const std::string_view name = file.attribute("name").value();
        job.write(name, encodePicture(rasterise(file.first_child()), name));
    }
}

void convert(Job& job) {
    std::string icons;
    std::map<int, Amf3Value> templates;
    for (const Xml& good : Xml::parse(job.readText(job.source())).select("kind/good")) {
        const int typeId = good.attrInt("goods_id");
        // emplace leaves an existing entry alone and reports false, which turns a repeated id into
        // an error rather than a lost template.
        if (!templates.emplace(typeId, templateOf(good)).second) {
            throw PackError(fmt::format("two goods have the id {}", typeId));
        }
        icons += iconsOf(good);
    }
    // The map is ordered by id, so the order of the goods in the source does not change the order
    // handed to the dictionary.
    const Amf3Value catalogue = Amf3Value::dictionary({templates.begin(), templates.end()});
    job.write(job.nameWithout(kEnding) + ".xmlbak", zlib::compress(writeAmf3(catalogue)));
    drawIcons(job, icons);
}

const Converter kCatalogues{kEnding, convert};

} // namespace
} // namespace korivan::packer
