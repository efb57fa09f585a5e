/*
 * Builds AMF3 values and converts them on reading. Scalars and dates sit in one double beside the
 * type tag; text, bytes and collections go into a constant block that copies share. Readers reach
 * that block through content(), which supplies an empty one where a value has none, so asking a
 * number for its items yields an empty list.
 */
#include "formats/Amf3.hpp"

#include <algorithm>
#include <cmath>

#include "base/number.hpp"

namespace korivan {

struct Amf3Value::Content {
    std::string text{}; ///< A string, markup, or an object's alias.
    Bytes bytes{};
    Items items{};
    Members members{};
    Entries entries{};
};

Amf3Value::Amf3Value(bool value) : type_(Type::Boolean), number_(value ? 1 : 0) {}

Amf3Value::Amf3Value(int value) : type_(Type::Integer), number_(value) {}

Amf3Value::Amf3Value(double value) : type_(Type::Double), number_(value) {}

Amf3Value::Amf3Value(const char* value) : Amf3Value(std::string(value)) {}

Amf3Value::Amf3Value(std::string value) : Amf3Value(Type::String, {.text = std::move(value)}) {}

Amf3Value::Amf3Value(Type type, Content content)
    : type_(type), content_(std::make_shared<const Content>(std::move(content))) {}

Amf3Value Amf3Value::null() {
    Amf3Value value;
    value.type_ = Type::Null;
    return value;
}

Amf3Value Amf3Value::xml(std::string markup) {
    return {Type::Xml, {.text = std::move(markup)}};
}

Amf3Value Amf3Value::date(double millisecondsSinceEpoch) {
    Amf3Value value(millisecondsSinceEpoch);
    value.type_ = Type::Date;
    return value;
}

Amf3Value Amf3Value::byteArray(Bytes bytes) {
    return {Type::ByteArray, {.bytes = std::move(bytes)}};
}

Amf3Value Amf3Value::array(Items items, Members members) {
    return {Type::Array, {.items = std::move(items), .members = std::move(members)}};
}

Amf3Value Amf3Value::object(std::string alias, Members members) {
    return {Type::Object, {.text = std::move(alias), .members = std::move(members)}};
}

Amf3Value Amf3Value::dictionary(Entries entries) {
    return {Type::Dictionary, {.entries = std::move(entries)}};
}

const Amf3Value::Content& Amf3Value::content() const {
    static const Content none;
    return content_ ? *content_ : none;
}

bool Amf3Value::toBool(bool ifNone) const {
    if (isNone()) {
        return ifNone;
    }
    if (type_ == Type::String) {
        return !content().text.empty();
    }
    // Whatever has a content block is true here, even an empty array. NaN needs a test of its own
    // because it compares unequal to 0.
    return content_ != nullptr || (number_ != 0 && !std::isnan(number_));
}

int Amf3Value::toInt(int ifNone) const {
    return number::toInt(toNumber(ifNone));
}

double Amf3Value::toNumber(double ifNone) const {
    if (isNone()) {
        return ifNone;
    }
    // Only strings are parsed. XML, arrays and the other types with a content block leave number_
    // at 0, so they read as 0 and not as the fallback.
    return type_ == Type::String ? number::parse(content().text) : number_;
}

std::string Amf3Value::toString(std::string_view ifNone) const {
    switch (type_) {
    case Type::String:
    case Type::Xml: return content().text;
    case Type::Integer:
    case Type::Double: return number::toText(number_);
    case Type::Boolean: return toBool() ? "true" : "false";
    // Dates and collections end up here too, so the fallback covers more than undefined and null.
    default: return std::string(ifNone);
    }
}

const Bytes& Amf3Value::bytes() const {
    return content().bytes;
}

// The type test is needed because the same text field holds strings and markup, which would
// otherwise pass for an alias.
const std::string& Amf3Value::alias() const {
    static const std::string none;
    return type_ == Type::Object ? content().text : none;
}

const Amf3Value::Items& Amf3Value::items() const {
    return content().items;
}

const Amf3Value::Members& Amf3Value::members() const {
    return content().members;
}

// The search is linear, and the first of several equal names wins. A miss gives a shared undefined
// value, so lookups can be chained.
const Amf3Value& Amf3Value::operator[](std::string_view member) const {
    static const Amf3Value missing;
    const auto found = std::ranges::find(members(), member, &Members::value_type::first);
    return found == members().end() ? missing : found->second;
}

bool Amf3Value::has(std::string_view member) const {
    return std::ranges::find(members(), member, &Members::value_type::first) != members().end();
}

// Builds a new list on each call. An array with two items and a member "x" gives the keys 0, 1 and
// "x", in that order.
Amf3Value::Entries Amf3Value::entries() const {
    Entries all = content().entries;
    int index = 0;
    for (const Amf3Value& item : items()) {
        all.emplace_back(index++, item);
    }
    for (const auto& [name, member] : members()) {
        all.emplace_back(name, member);
    }
    return all;
}

} // namespace korivan
