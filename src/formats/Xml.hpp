/// A read-only XML element for data files, in which whatever is missing reads as empty.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.hpp"

namespace korivan {

/// A cheap value that keeps its document alive. Look-ups chain without checks:
///
///     for (const Xml& suit : root.children("suit")) {
///         int id = suit.childInt("suit_id");
///         std::string icon = suit["art"]["icon"].attr("path");
///     }
class Xml {
public:
    /// The missing element.
    Xml() = default;

    /// The root element of a document. A byte-order mark is honoured. Throws FormatError.
    static Xml parse(std::string_view text);
    static Xml parse(ByteView bytes);

    bool exists() const { return node_ != nullptr; }
    explicit operator bool() const { return exists(); }
    bool operator==(const Xml& other) const { return node_ == other.node_; }

    std::string name() const;
    Xml parent() const;

    /// The element's own text and CDATA, joined; blanks round plain text are dropped.
    std::string text() const;
    int toInt() const;
    double toNumber() const;
    /// The element, or only what it holds, written out as markup.
    std::string toXmlString() const;
    std::string innerXml() const;

    bool hasAttr(std::string_view name) const;
    std::string attr(std::string_view name, std::string_view ifMissing = {}) const;
    /// Junk reads as 0; the fallback is for an attribute that is not there at all.
    int attrInt(std::string_view name, int ifMissing = 0) const;
    double attrNumber(std::string_view name, double ifMissing = 0) const;
    /// True for "true" and "1".
    bool attrBool(std::string_view name, bool ifMissing = false) const;
    std::vector<std::pair<std::string, std::string>> attributes() const;

    /// The first child element of that name.
    Xml child(std::string_view name) const;
    Xml operator[](std::string_view name) const { return child(name); }
    bool hasChild(std::string_view name) const { return child(name).exists(); }
    std::string childText(std::string_view name) const { return child(name).text(); }
    int childInt(std::string_view name) const { return child(name).toInt(); }
    double childNumber(std::string_view name) const { return child(name).toNumber(); }
    /// The first child of that name whose attribute has the given value.
    Xml childWhere(std::string_view name, std::string_view attribute, std::string_view value) const;

    std::vector<Xml> children() const;
    std::vector<Xml> children(std::string_view name) const;
    /// Every element down a path of names, such as "goods/good"; "*" stands for any name.
    std::vector<Xml> select(std::string_view path) const;
    /// The elements of that name at any depth, in document order.
    std::vector<Xml> descendants(std::string_view name) const;

private:
    Xml(std::shared_ptr<const void> document, void* node);

    std::shared_ptr<const void> document_;
    void* node_ = nullptr;
};

} // namespace korivan
