/// A JSON value, in which whatever is missing reads as null.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/bytes.hpp"

namespace korivan {

/// The web API sends numbers as texts and texts as numbers, so the readers convert.
class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(int value) : value_(static_cast<double>(value)) {}
    Json(std::int64_t value) : value_(static_cast<double>(value)) {}
    Json(double value) : value_(value) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}

    static Json array(Items items = {});
    static Json object(Members members = {});

    /// Throws FormatError.
    static Json parse(std::string_view text);
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Items>(value_); }
    bool isObject() const { return std::holds_alternative<Members>(value_); }

    /// Null, arrays and objects read as "" and 0.
    std::string toString() const;
    double toNumber() const;
    int toInt() const;
    /// False for null, false, 0 and "".
    bool toBool() const;

    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    /// Empty unless the value is an array, or an object.
    const Items& items() const;
    const Members& members() const;

    /// These turn the value into an object, or an array, if it is not one.
    void set(std::string_view key, Json value);
    void push(Json value);

private:
    std::variant<std::monostate, bool, double, std::string, Items, Members> value_;
};

} // namespace korivan
