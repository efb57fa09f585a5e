/*
 * Decides which typed characters a pattern lets through. The constructor turns the pattern into an
 * ordered list of ranges, and each typed character is tested against them, first as it is and then
 * in its other case.
 */
#include "display/text/CharacterFilter.hpp"

namespace korivan {
namespace {

char16_t takeLiteral(std::u16string_view& pattern) {
    // A backslash at the very end has nothing to escape and stands for itself.
    if (pattern.front() == u'\\' && pattern.size() > 1) {
        pattern.remove_prefix(1);
    }
    const char16_t unit = pattern.front();
    pattern.remove_prefix(1);
    return unit;
}

char16_t otherCase(char16_t unit) {
    constexpr char16_t kCaseBit = u'a' ^ u'A';
    const bool letter = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    return letter ? static_cast<char16_t>(unit ^ kCaseBit) : unit;
}

} // namespace

CharacterFilter::CharacterFilter(std::u16string_view pattern) : allowedByDefault_(pattern.starts_with(u'^')) {
    bool allowing = true;
    while (!pattern.empty()) {
        if (pattern.front() == u'^') {
            // A leading caret also sets the default, so "^0-9" allows everything but digits.
            allowing = !allowing;
            pattern.remove_prefix(1);
            continue;
        }
        const char16_t first = takeLiteral(pattern);
        char16_t last = first;
        // A hyphen with nothing after it is a literal: "a-" allows both characters.
        if (pattern.size() > 1 && pattern.front() == u'-') {
            pattern.remove_prefix(1);
            last = takeLiteral(pattern);
        }
        ranges_.push_back({first, last, allowing});
    }
}

std::optional<char16_t> CharacterFilter::accept(char16_t typed) const {
    // With "A-Z", a typed "a" comes back as "A".
    for (const char16_t candidate : {typed, otherCase(typed)}) {
        if (allows(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool CharacterFilter::allows(char16_t unit) const {
    bool allowed = allowedByDefault_;
    for (const Range& range : ranges_) {
        if (unit >= range.first && unit <= range.last) {
            // The search goes on, since the last matching range decides: "0-9^5" refuses 5.
            allowed = range.allowed;
        }
    }
    return allowed;
}

} // namespace korivan
