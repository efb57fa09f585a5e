/*
 * Works on plain bytes and keeps no state: `encode` and `decode` go through the text one unit at a
 * time, and the address checks only look at it, without parsing.
 */
#include "platform/Url.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace korivan::url {
namespace {

bool continuesAfter(std::string_view address, std::string_view scheme) {
    // Taken as unsigned, because tolower is undefined for the negative values that bytes from 0x80
    // on may have as char. Only the address is lowered, so `scheme` must be given in lower case.
    const auto lowered = [](unsigned char unit) { return static_cast<char>(std::tolower(unit)); };
    return address.size() > scheme.size() &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lowered);
}

} // namespace

std::string encode(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char unit : text) {
        if (kPlain.find(unit) != std::string_view::npos) {
            encoded += unit;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(unit));
        }
    }
    return encoded;
}

std::string decode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char unit = 0;
        // Both digits must be read: in "%4G" the parser stops after the 4, so the '%' is copied as
        // it is, while "%41" becomes 'A'. A '+' stays a '+'.
        const bool isEscape =
            text.size() >= 3 && text.front() == '%' &&
            std::from_chars(text.data() + 1, text.data() + 3, unit, 16).ptr == text.data() + 3;
        decoded += isEscape ? static_cast<char>(unit) : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

std::string encodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", encode(name), encode(value));
    }
    return form;
}

bool isWeb(std::string_view address) {
    return (continuesAfter(address, "http://") || continuesAfter(address, "https://")) &&
           std::ranges::none_of(address, [](unsigned char unit) { return unit < ' '; });
}

std::string_view withoutQuery(std::string_view address) {
    return address.substr(0, address.find_first_of("?#"));
}

} // namespace korivan::url
