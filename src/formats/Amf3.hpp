/// AMF3, the object encoding of the map files and the item catalogue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/bytes.hpp"

namespace korivan {

/// A decoded value: immutable and cheap to copy. Whatever is missing reads as undefined, and the
/// readers take the fallback for undefined and null, so a record keeps its defaults with
/// `vo.width = value["width"].toNumber(vo.width)`. A typed object is told by its `alias()`.
class Amf3Value {
public:
    enum class Type {
        Undefined,
        Null,
        Boolean,
        Integer,
        Double,
        String,
        Xml,
        Date,
        Array,
        Object,
        ByteArray,
        Dictionary
    };

    using Items = std::vector<Amf3Value>;
    using Members = std::vector<std::pair<std::string, Amf3Value>>;
    using Entries = std::vector<std::pair<Amf3Value, Amf3Value>>;

    Amf3Value() = default;
    Amf3Value(bool value);
    Amf3Value(int value);
    Amf3Value(double value);
    Amf3Value(const char* value);
    Amf3Value(std::string value);

    static Amf3Value null();
    static Amf3Value xml(std::string markup);
    static Amf3Value date(double millisecondsSinceEpoch);
    static Amf3Value byteArray(Bytes bytes);
    static Amf3Value array(Items items, Members members = {});
    /// An empty alias makes an anonymous object.
    static Amf3Value object(std::string alias, Members members);
    static Amf3Value dictionary(Entries entries);

    /// The first value in the bytes. Vectors read as arrays, and a reference from inside a value
    /// back to that value reads as null. Throws FormatError.
    static Amf3Value parse(ByteView bytes);

    Type type() const { return type_; }
    /// Undefined or null.
    bool isNone() const { return type_ == Type::Undefined || type_ == Type::Null; }

    bool toBool(bool ifNone = false) const;
    int toInt(int ifNone = 0) const;
    double toNumber(double ifNone = 0) const;
    std::string toString(std::string_view ifNone = {}) const;
    const Bytes& bytes() const;

    const std::string& alias() const;
    /// The dense part of an array.
    const Items& items() const;
    /// The members of an object, or the named part of an array, in file order.
    const Members& members() const;
    const Amf3Value& operator[](std::string_view member) const;
    bool has(std::string_view member) const;
    /// Any keyed collection as pairs: a dictionary, an object, or an array with its indexes.
    Entries entries() const;

private:
    struct Content;

    Amf3Value(Type type, Content content);
    const Content& content() const;

    Type type_ = Type::Undefined;
    double number_ = 0;
    std::shared_ptr<const Content> content_;
};

} // namespace korivan
