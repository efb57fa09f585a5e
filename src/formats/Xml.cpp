/*
 * Gives read access to a pugixml tree through small handles. Parsing builds one document under
 * shared ownership; a handle pairs a share of it with a raw node pointer, which is turned back
 * into a pugixml node inside each call. Look-ups hand out handles with the same share, so a child
 * outlives the root handle it came from. A missing element is a null pointer, for which pugixml
 * answers with empty names, values and ranges, so chains of look-ups run on unchecked.
 */
#include "formats/Xml.hpp"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "base/number.hpp"

namespace korivan {
namespace {

pugi::xml_node nodeOf(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

bool isElementNamed(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && (name == "*" || name == node.name());
}

// Compares views, so the name need not end in a null character. No match gives pugixml's null
// attribute, whose value is an empty string.
pugi::xml_attribute attributeOf(void* node, std::string_view name) {
    for (const pugi::xml_attribute attribute : nodeOf(node).attributes()) {
        if (name == attribute.name()) {
            return attribute;
        }
    }
    return {};
}

/// The node after `node` in document order, without leaving `top`.
pugi::xml_node following(pugi::xml_node node, pugi::xml_node top) {
    if (node.first_child()) {
        return node.first_child();
    }
    // With b and d inside `top` and c inside b, the order is b, c, d: from c the climb stops at b,
    // which has a sibling. Testing for `top` first keeps the walk out of the siblings of `top`.
    while (node != top && !node.next_sibling()) {
        node = node.parent();
    }
    return node == top ? pugi::xml_node() : node.next_sibling();
}

} // namespace

Xml::Xml(std::shared_ptr<const void> document, void* node) : document_(std::move(document)), node_(node) {}

Xml Xml::parse(std::string_view text) {
    return parse(asBytes(text));
}

Xml Xml::parse(ByteView bytes) {
    // Data files are UTF-8 whatever they declare, unless a byte-order mark says otherwise.
    const bool isUtf16 = bytes.size() >= 2 && bytes[0] >= 0xFE && bytes[1] >= 0xFE;
    auto document = std::make_shared<pugi::xml_document>();
    // `load_buffer` parses its own copy, so `bytes` may go once this returns. The default flags
    // leave out comments and processing instructions.
    const pugi::xml_parse_result result =
        document->load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_trim_pcdata,
                              isUtf16 ? pugi::encoding_auto : pugi::encoding_utf8);
    // pugixml also reports a document without any element as an error, so past this point there is
    // a root.
    if (!result) {
        throw FormatError(fmt::format("XML: {} at byte {}", result.description(), result.offset));
    }
    // Taken before the move: the braces below are evaluated from left to right and would find
    // `document` already empty.
    void* root = document->document_element().internal_object();
    return {std::move(document), root};
}

std::string Xml::name() const {
    return nodeOf(node_).name();
}

Xml Xml::parent() const {
    const pugi::xml_node above = nodeOf(node_).parent();
    // The root's parent is the document node, which is no element, so climbing ends in the missing
    // element.
    return above.type() == pugi::node_element ? Xml(document_, above.internal_object()) : Xml();
}

std::string Xml::text() const {
    std::string joined;
    // Only direct children count: an element holding x, a child with y in it, and z gives "xz".
    for (const pugi::xml_node node : nodeOf(node_).children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            joined += node.value();
        }
    }
    return joined;
}

int Xml::toInt() const {
    return number::toInt(toNumber());
}

double Xml::toNumber() const {
    return number::parse(text());
}

std::string Xml::toXmlString() const {
    std::ostringstream out;
    nodeOf(node_).print(out, "", pugi::format_raw);
    return out.str();
}

std::string Xml::innerXml() const {
    std::ostringstream out;
    for (const pugi::xml_node node : nodeOf(node_).children()) {
        node.print(out, "", pugi::format_raw);
    }
    return out.str();
}

bool Xml::hasAttr(std::string_view name) const {
    return !attributeOf(node_, name).empty();
}

std::string Xml::attr(std::string_view name, std::string_view ifMissing) const {
    const pugi::xml_attribute attribute = attributeOf(node_, name);
    return std::string(attribute ? attribute.value() : ifMissing);
}

int Xml::attrInt(std::string_view name, int ifMissing) const {
    return number::toInt(attrNumber(name, ifMissing));
}

double Xml::attrNumber(std::string_view name, double ifMissing) const {
    const pugi::xml_attribute attribute = attributeOf(node_, name);
    return attribute ? number::parse(attribute.value()) : ifMissing;
}

bool Xml::attrBool(std::string_view name, bool ifMissing) const {
    // Writing the fallback as text lets one comparison serve both cases. A value such as "yes" is
    // false even when the fallback is true.
    const std::string value = attr(name, ifMissing ? "true" : "false");
    return value == "true" || value == "1";
}

std::vector<std::pair<std::string, std::string>> Xml::attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const pugi::xml_attribute attribute : nodeOf(node_).attributes()) {
        all.emplace_back(attribute.name(), attribute.value());
    }
    return all;
}

Xml Xml::child(std::string_view name) const {
    for (const pugi::xml_node node : nodeOf(node_).children()) {
        if (isElementNamed(node, name)) {
            return {document_, node.internal_object()};
        }
    }
    return {};
}

Xml Xml::childWhere(std::string_view name, std::string_view attribute, std::string_view value) const {
    for (const pugi::xml_node node : nodeOf(node_).children()) {
        // A missing attribute reads as empty, so looking for an empty value also finds a child
        // that lacks the attribute.
        if (isElementNamed(node, name) && value == attributeOf(node.internal_object(), attribute).value()) {
            return {document_, node.internal_object()};
        }
    }
    return {};
}

std::vector<Xml> Xml::children() const {
    return children("*");
}

std::vector<Xml> Xml::children(std::string_view name) const {
    std::vector<Xml> found;
    for (const pugi::xml_node node : nodeOf(node_).children()) {
        if (isElementNamed(node, name)) {
            found.push_back(Xml(document_, node.internal_object()));
        }
    }
    return found;
}

std::vector<Xml> Xml::select(std::string_view path) const {
    // Cut at its last slash, "a/b/c" first selects "a/b" and then gathers the children c of each
    // element found, parent by parent.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return children(path);
    }
    std::vector<Xml> found;
    for (const Xml& above : select(path.substr(0, slash))) {
        std::ranges::move(above.children(path.substr(slash + 1)), std::back_inserter(found));
    }
    return found;
}

std::vector<Xml> Xml::descendants(std::string_view name) const {
    std::vector<Xml> found;
    const pugi::xml_node top = nodeOf(node_);
    for (pugi::xml_node node = top.first_child(); node; node = following(node, top)) {
        if (isElementNamed(node, name)) {
            found.push_back(Xml(document_, node.internal_object()));
        }
    }
    return found;
}

} // namespace korivan
