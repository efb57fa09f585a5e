/*
 * Wraps PCRE2 for UTF-8 text, with offsets counted in bytes. The constructor compiles the
 * expression once; find runs it, and the other searching operations build on find, the repeated
 * ones through findAll. Matches hold views into the subject, which must outlive them.
 */
#include "formats/Pattern.hpp"

#include <array>
#include <cstdint>

#include <fmt/format.h>

// Must come before the header, which uses it to choose the 8-bit functions and types.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace korivan {
namespace {

std::uint32_t optionsFor(std::string_view flags) {
    std::uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX | PCRE2_DOLLAR_ENDONLY;
    for (const char flag : flags) {
        switch (flag) {
        case 'i': options |= PCRE2_CASELESS; break;
        case 'm': options |= PCRE2_MULTILINE; break;
        case 's': options |= PCRE2_DOTALL; break;
        default: throw FormatError(fmt::format("pattern: unknown flag '{}'", flag));
        }
    }
    return options;
}

PCRE2_SPTR unitsOf(std::string_view text) {
    // An empty view may carry a null pointer, so PCRE2 gets a valid one instead.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

// Steps over continuation bytes, 10xxxxxx, so that a search does not restart inside a character.
// From the end of the text it returns size + 1, which ends the loop in findAll.
std::size_t nextCharacter(std::string_view text, std::size_t offset) {
    do {
        ++offset;
    } while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80);
    return offset;
}

std::string expand(std::string_view replacement, const PatternMatch& match) {
    std::string result;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        // Only one digit is read, so $12 is group 1 followed by "2". $& is the whole match and $$
        // a single dollar sign; a group that the pattern lacks stays as written.
        const char code = replacement[i] == '$' && i + 1 < replacement.size() ? replacement[i + 1] : '\0';
        const bool isGroup =
            code >= '1' && code <= '9' && static_cast<std::size_t>(code - '0') < match.groups.size();
        if (isGroup || code == '&') {
            result += match.groups[isGroup ? static_cast<std::size_t>(code - '0') : 0];
        } else {
            result += replacement[i];
        }
        if (isGroup || code == '&' || code == '$') {
            ++i;
        }
    }
    return result;
}

} // namespace

Pattern::Pattern(std::string_view expression, std::string_view flags) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code =
        pcre2_compile(unitsOf(expression), expression.size(), optionsFor(flags), &error, &offset, nullptr);
    if (code == nullptr) {
        std::array<PCRE2_UCHAR, 160> message{};
        pcre2_get_error_message(error, message.data(), message.size());
        throw FormatError(
            fmt::format("pattern: {} at byte {}", reinterpret_cast<const char*>(message.data()), offset));
    }
    code_ = std::shared_ptr<pcre2_code>(code, pcre2_code_free);
}

std::string Pattern::escape(std::string_view literal) {
    constexpr std::string_view kSpecial = R"(\^$.|?*+()[]{}-)";
    std::string expression;
    for (const char unit : literal) {
        if (kSpecial.find(unit) != std::string_view::npos) {
            expression += '\\';
        }
        expression += unit;
    }
    return expression;
}

bool Pattern::test(std::string_view subject) const {
    return find(subject).has_value();
}

std::optional<PatternMatch> Pattern::find(std::string_view subject, std::size_t fromByte) const {
    const auto* code = static_cast<const pcre2_code*>(code_.get());
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    // The whole subject is passed with an offset, not cut, so that lookbehinds and anchors still
    // see the text before it. Errors while matching count as no match.
    if (pcre2_match(code, unitsOf(subject), subject.size(), fromByte, 0, data.get(), nullptr) <= 0) {
        return std::nullopt;
    }
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data.get());
    PatternMatch match{.begin = offsets[0], .end = offsets[1], .groups = {}};
    // Runs over the pattern's groups, including those that took no part in the match. These become
    // empty views, which keeps the group numbers aligned.
    for (std::size_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group) {
        const PCRE2_SIZE begin = offsets[2 * group];
        const PCRE2_SIZE end = offsets[2 * group + 1];
        match.groups.emplace_back(begin == PCRE2_UNSET ? std::string_view()
                                                       : subject.substr(begin, end - begin));
    }
    return match;
}

std::vector<PatternMatch> Pattern::findAll(std::string_view subject) const {
    std::vector<PatternMatch> matches;
    for (std::size_t from = 0; from <= subject.size();) {
        std::optional<PatternMatch> match = find(subject, from);
        if (!match) {
            break;
        }
        // An empty match would be found again at the same place, so the search moves on by one
        // character. The expression x* on "ab" matches at 0, 1 and 2; then from is 3 and the loop
        // ends.
        from = match->end > match->begin ? match->end : nextCharacter(subject, match->end);
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Pattern::replaceFirst(std::string_view subject, std::string_view replacement) const {
    std::string result(subject);
    if (const std::optional<PatternMatch> match = find(subject)) {
        result.replace(match->begin, match->end - match->begin, expand(replacement, *match));
    }
    return result;
}

std::string Pattern::replaceAll(std::string_view subject, std::string_view replacement) const {
    return replaceAll(subject,
                      [replacement](const PatternMatch& match) { return expand(replacement, match); });
}

std::string Pattern::replaceAll(std::string_view subject, const Replacer& replacer) const {
    std::string result;
    std::size_t copied = 0;
    // The matches all come from the original subject, so text returned by the replacer is not
    // searched again.
    for (const PatternMatch& match : findAll(subject)) {
        result += subject.substr(copied, match.begin - copied);
        result += replacer(match);
        copied = match.end;
    }
    result += subject.substr(copied);
    return result;
}

std::vector<std::string> Pattern::split(std::string_view subject) const {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (const PatternMatch& match : findAll(subject)) {
        // An empty expression on "abc" matches at 0, 1, 2 and 3. Passing over the first and the
        // last gives "a", "b" and "c", without empty pieces at the ends.
        const bool isEmptyAtAnEdge =
            match.begin == match.end && (match.end == start || match.end == subject.size());
        if (!isEmptyAtAnEdge) {
            pieces.emplace_back(subject.substr(start, match.begin - start));
            start = match.end;
        }
    }
    pieces.emplace_back(subject.substr(start));
    return pieces;
}

} // namespace korivan
