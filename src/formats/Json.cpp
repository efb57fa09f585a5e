#include "formats/Json.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "base/number.hpp"

namespace korivan {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDepthLimit = 64;
// This is 2^53. Up to here each integer has a double of its own; beyond it neighbours start to
// merge.
constexpr double kLargestExactInteger = 9007199254740992.0;

Json fromDocument(const Document& value) {
    if (value.is_array()) {
        Json::Items items;
        for (const Document& item : value) {
            items.push_back(fromDocument(item));
        }
        return Json::array(std::move(items));
    }
    if (value.is_object()) {
        Json::Members members;
        for (const auto& member : value.items()) {
            members.emplace_back(member.key(), fromDocument(member.value()));
        }
        return Json::object(std::move(members));
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number()) {
        return value.get<double>();
    }
    return value.is_boolean() ? Json(value.get<bool>()) : Json();
}

Document toDocument(const Json& value) {
    Document document;
    if (value.isArray()) {
        document = Document::array();
        for (const Json& item : value.items()) {
            document.push_back(toDocument(item));
        }
    } else if (value.isObject()) {
        document = Document::object();
        for (const auto& [key, member] : value.members()) {
            // If a key occurs twice, the last value wins, at the place of the first.
            document[key] = toDocument(member);
        }
    } else if (value.isNumber()) {
        const double real = value.toNumber();
        // Whole numbers are written as integers, 3 and not 3.0. The bound also keeps the cast
        // within the range of int64_t. NaN fails the first test and infinity the second, and the
        // library writes both as null.
        const bool isWhole = std::trunc(real) == real && std::abs(real) <= kLargestExactInteger;
        document = isWhole ? Document(static_cast<std::int64_t>(real)) : Document(real);
    } else if (value.isString()) {
        document = value.toString();
    } else if (value.isBool()) {
        document = value.toBool();
    }
    return document;
}

// Throwing here ends the parse before a deep tree is built, which also bounds the recursion in
// fromDocument. FormatError is not one of the library's exceptions, so it passes the handler in
// parse with its own message.
bool refuseDeepNesting(int depth, Document::parse_event_t /*event*/, Document& /*value*/) {
    if (depth > kDepthLimit) {
        throw FormatError("JSON: nested too deeply");
    }
    return true;
}

} // namespace

Json Json::array(Items items) {
    Json json;
    json.value_ = std::move(items);
    return json;
}

Json Json::object(Members members) {
    Json json;
    json.value_ = std::move(members);
    return json;
}

Json Json::parse(std::string_view text) {
    try {
        return fromDocument(Document::parse(text, refuseDeepNesting));
    } catch (const Document::exception&) {
        // The library's message quotes the input, which may hold a login ticket.
        throw FormatError("JSON: the text is malformed");
    }
}

std::string Json::dump() const {
    // Writes everything on one line. Invalid UTF-8 is replaced, where the library would by default
    // throw.
    return toDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

std::string Json::toString() const {
    if (isNumber()) {
        return number::toText(toNumber());
    }
    if (isBool()) {
        return toBool() ? "true" : "false";
    }
    return isString() ? std::get<std::string>(value_) : std::string();
}

double Json::toNumber() const {
    if (isString()) {
        return number::parse(std::get<std::string>(value_));
    }
    if (isBool()) {
        return std::get<bool>(value_) ? 1 : 0;
    }
    return isNumber() ? std::get<double>(value_) : 0;
}

int Json::toInt() const {
    return number::toInt(toNumber());
}

// Strings are judged by whether they are empty, not by their number, so "0" is true.
bool Json::toBool() const {
    if (isString()) {
        return !std::get<std::string>(value_).empty();
    }
    return isArray() || isObject() || toNumber() != 0;
}

bool Json::has(std::string_view key) const {
    return std::ranges::find(members(), key, &Members::value_type::first) != members().end();
}

// The first of several equal keys wins. A miss gives a shared null, so a chained lookup through an
// absent member also reads as null.
const Json& Json::operator[](std::string_view key) const {
    static const Json missing;
    const auto found = std::ranges::find(members(), key, &Members::value_type::first);
    return found == members().end() ? missing : found->second;
}

const Json::Items& Json::items() const {
    static const Items none;
    return isArray() ? std::get<Items>(value_) : none;
}

const Json::Members& Json::members() const {
    static const Members none;
    return isObject() ? std::get<Members>(value_) : none;
}

void Json::set(std::string_view key, Json value) {
    // A value of another kind is discarded at this point. In an existing object, a key already
    // present keeps its place in the order.
    auto& all = isObject() ? std::get<Members>(value_) : value_.emplace<Members>();
    const auto found = std::ranges::find(all, key, &Members::value_type::first);
    if (found == all.end()) {
        all.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void Json::push(Json value) {
    auto& all = isArray() ? std::get<Items>(value_) : value_.emplace<Items>();
    all.push_back(std::move(value));
}

} // namespace korivan
