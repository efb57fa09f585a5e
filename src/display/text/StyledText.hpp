/// The content of a text field: characters, counted in UTF-16 units, and the style of each.
#pragma once

#include "display/text/TextFormat.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class StyledText {
public:
    /// The characters from `begin` up to, but not including, `end`.
    struct Run {
        int begin = 0;
        int end = 0;
        TextStyle style;

        bool operator==(const Run&) const = default;
    };

    StyledText() = default;
    StyledText(std::u16string_view text, const TextStyle& style) { append(text, style); }

    const std::u16string& units() const { return units_; }
    const std::vector<Run>& runs() const { return runs_; }
    int length() const { return static_cast<int>(units_.size()); }
    bool empty() const { return units_.empty(); }

    /// The style of the character nearest to `index`; null for an empty text.
    const TextStyle* styleAt(int index) const;

    /// Every kind of line end is stored as one line feed.
    void append(std::u16string_view text, const TextStyle& style);
    void replace(int begin, int end, std::u16string_view text, const TextStyle& style);
    void apply(const TextFormat& format, int begin, int end);

    bool operator==(const StyledText&) const = default;

private:
    void appendRange(const StyledText& source, int begin, int end, const TextFormat& format = {});

    std::u16string units_;
    std::vector<Run> runs_;
};

} // namespace korivan
