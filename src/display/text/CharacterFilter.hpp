/// Decides which characters a player may type into a field.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace korivan {

class CharacterFilter {
public:
    /// `pattern` lists characters and ranges ("0-9a-f"). A "^" switches between allowing and
    /// refusing what follows, and at the very start first allows everything. A backslash makes
    /// the next character an ordinary one. The empty pattern allows nothing.
    explicit CharacterFilter(std::u16string_view pattern);

    /// The character to insert for a typed one: itself, the other case of a letter when only
    /// that is allowed, or none.
    std::optional<char16_t> accept(char16_t typed) const;

private:
    struct Range {
        char16_t first;
        char16_t last;
        bool allowed;
    };

    bool allows(char16_t unit) const;

    bool allowedByDefault_;
    std::vector<Range> ranges_;
};

} // namespace korivan
