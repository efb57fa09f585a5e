/// Fills text templates in which "{0}", "{1}" and so on stand for values.
#pragma once

#include "base/number.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace korivan::StringTool {

/// The values go in one after the other, so a placeholder inside an earlier value is filled as well.
/// A placeholder without a value stays.
std::string fillTemplate(std::string_view pattern, std::initializer_list<std::string> values);

template <class Value>
std::string textOf(const Value& value) {
    if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
        return std::string(value);
    } else {
        return number::toText(static_cast<double>(value));
    }
}

/// The values are texts and numbers.
template <class... Values>
std::string changeTxt(std::string_view pattern, const Values&... values) {
    return fillTemplate(pattern, {textOf(values)...});
}

} // namespace korivan::StringTool
